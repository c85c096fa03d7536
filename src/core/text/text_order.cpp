#include "core/text/text_order.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <memory>

namespace velmora {
namespace {

// The root collation orders by the common rules of all languages and by none in particular. Created once and only read
// afterwards, which the library allows from any thread.
const icu::Collator* RootCollator() {
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  return collator.get();
}

}  // namespace

int32_t CompareForReading(std::string_view a, std::string_view b) {
  if (const icu::Collator* collator = RootCollator()) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_SUCCESS(status)) return order;
  }
  // Without the collation data the bytes still give one fixed order.
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace velmora
