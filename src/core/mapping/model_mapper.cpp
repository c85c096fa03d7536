#include "core/mapping/model_mapper.h"
#include "core/text/format.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace velmora {
namespace {

std::string ClassName(const IMapper& mapper) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(mapper).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : typeid(mapper).name();
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

void detail::ThrowNullSource(const IMapper& mapper) {
  throw std::invalid_argument(
      Format("{0}: {1} is null and it is not allowed by mapper {2}", "Map", "source", ClassName(mapper)));
}

ModelMapper::ModelMapper() { SelfRegisterAllMappers(InjectAll<IMapper>().Get()); }

void ModelMapper::SelfRegisterAllMappers(const std::vector<Ref<IMapper>>& all) {
  for (const Ref<IMapper>& mapper : all) {
    const auto [entry, isNew] = mappers.emplace(mapper->MappingPair(), mapper);
    if (isNew) continue;
    const auto [source, target] = entry->first;
    throw std::invalid_argument(Format("Mapper for {0} -> {1} is already registered. ", source->name, target->name) +
                                Format("Existing mapper's type name: {0},", ClassName(*entry->second)) +
                                Format("Requested mapper's type name: {0}", ClassName(*mapper)));
  }
}

IMapper& ModelMapper::Find(TypeId source, TypeId target) const {
  if (const auto found = mappers.find({source, target}); found != mappers.end()) return *found->second;
  throw std::invalid_argument(Format("No mapper found for {0} -> {1}", source->name, target->name));
}

}  // namespace velmora
