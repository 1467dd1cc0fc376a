#pragma once
// Blocks of memory that share their pages until they write them.
//
// A base is a memory file holding a block's bytes; a view is a block whose
// memory is a private mapping of a base, made at the block's own address so
// that every pointer into the block stays valid. The views of one base read
// the same pages; a write to a view copies the page it lands on for that
// view alone (the system's copy-on-write), and the system's page map tells
// which pages a view holds of its own. Making a block hold another's bytes
// then costs the pages written since they last shared, and telling where two
// views differ reads only those pages.
//
// Where the system offers no memory files or no page map, nothing is shared:
// sharePages declines and the caller copies as it would without it.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

namespace qm {

// One flag per page of a block.
using PageMask = std::vector<bool>;

// The system's page size: the bytes of one page of a PageMask.
std::size_t pageBytes();

// Whether blocks can share pages here.
bool pageSharingWorks();

// Tests switch sharing off to take the path of a system without it: while
// it is off, sharePages declines. Views made before stay views.
void allowPageSharing(bool allowed);

// Lets the first length bytes of a block take part in sharing. Block and
// length must be whole pages of the system; a block that is not, or was
// never enrolled, stays plain memory. Withdraw a block before unmapping it.
// Throws std::bad_alloc when there is no memory to note it.
void enrollBlock(void* block, std::size_t length);
void withdrawBlock(void* block);

// Makes the enrolled bytes of to those of from, the two then views of one
// base, and returns the bytes copied to do it:
// - from a view that has written nothing since it became one: to views its
//   base too, and nothing is copied;
// - from and to the only views of one base: from's own pages are written
//   into the base;
// - either way, where to views that base already, both give back the pages
//   they held of their own and keep mapping the others;
// - from plain memory and to the only view of a base: that base takes
//   from's bytes in place (its pages of zeros given back) and both view it;
// - otherwise: a new base holds from's bytes (its pages that are not all
//   zeros) and both view it. A base another block views is never written.
// nullopt when they cannot share (sharing off or not working, a block not
// enrolled, lengths that differ, the system refusing): copy the bytes
// instead. Both blocks are as they were, unless the system refused while
// a base to views took from's bytes: then to reads some of them.
std::optional<std::size_t> sharePages(const void* from, void* to);

// Copies the enrolled bytes of a view into plain memory at to, which holds
// as many, and returns the bytes copied. The base is read through a mapping
// of its own where that maps its pages and as a file elsewhere, not through
// the view: each of the view's pages would be mapped first, one fault a few
// pages. The pages the view holds of its own come from the view.
// nullopt when from views no base or the system refused: copy the bytes
// instead.
std::optional<std::size_t> copyOutOfView(const void* from, void* to);

// How many blocks view the base that block views; 0 for plain memory.
int viewsOfBase(const void* block);

// The pages a view holds of its own, written since it last became a view;
// nullopt for plain memory.
std::optional<PageMask> ownPages(const void* block);

// For two views of one base, the pages whose bytes differ (only pages one of
// them holds of its own can); nullopt for any other two blocks.
std::optional<PageMask> differingPages(const void* a, const void* b);

// The memory the process holds: its resident pages, with every page of a
// base counted once, however many views map it, or none.
std::size_t residentBytes();

// The memory the enrolled bytes of these blocks hold: the pages each holds
// of its own (of plain memory, its resident pages) and the pages of the
// bases they view, each base once. Unlike residentBytes, it does not move
// with whatever else the process holds.
std::size_t heldBytes(std::initializer_list<const void*> blocks);

} // namespace qm
