/*
 * Forgets remembered files once they are written, and all of them when a transaction that wrote
 * any throws.
 */
#include "server/store/store.h"

namespace velmora::server {

void Store::FileWritten(std::string_view path) {
  wroteFiles = true;
  FileWrittenElsewhere(path);
}

void Store::FileWrittenElsewhere(std::string_view path) {
  const auto found = remembered.find(path);
  if (found != remembered.end()) remembered.erase(found);
}

void Store::RememberingFiles(const std::function<void()>& transact) {
  ++transactions;
  try {
    transact();
  } catch (...) {
    // Entries remembered since the write may hold what is now undone. The flag outlives inner
    // transactions, so a later failure of the outermost still clears them.
    if (wroteFiles) remembered.clear();
    if (--transactions == 0) wroteFiles = false;
    throw;
  }
  if (--transactions == 0) wroteFiles = false;
}

}  // namespace velmora::server
