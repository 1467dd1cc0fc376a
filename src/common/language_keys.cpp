/*
 * Runs the catalogue's overlap check once; any overlap stops compilation.
 */
#include "common/language_keys.h"

namespace qm::langkeys {

static_assert(eachKeyListedOnce(), "a language key is listed twice in langkeys::Catalogue");

} // namespace qm::langkeys
