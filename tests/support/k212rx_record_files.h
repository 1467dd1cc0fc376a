#pragma once
// K212RX record files for tests and benchmarks, written by walking the
// reader's row table the other way: the head with its model, band,
// hardware and format flags, then the rows of the head's form.

#include "import/k212rx/k212rx_record_file.h"
#include "support/model_files.h"

namespace qm::test {

// The record file of the image: its lists from the body (in the count form
// the first counts[k] records of list k, in the full form every record),
// the received contacts and friends from the image. oldHead: the older,
// longer head, the file filled to the length that marks it.
Bytes k212RecordFile(k212rx::record_file::Image& image, bool oldHead = false, int codePage = 1252);

// The offset of the lists in a record file written with that head.
std::size_t k212RecordListsAt(bool oldHead = false);

} // namespace qm::test
