#pragma once
// The main window's caption after the whole data set changed (a load, a
// save, a read, an import).

#include <string>

namespace qm {

struct ProgramContext;
class LangTexts;

// "QM73_B[<model>:<band text>][<"File">:<current file>]".
std::u16string mainWindowCaption(const ProgramContext& ctx, const LangTexts& texts);

} // namespace qm
