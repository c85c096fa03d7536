/*
 * Keeps one mapper per pair of types. The constructor takes each `IMapper` from the container and
 * files it under its `MappingPair`; `MapTo` then goes through `Find` for each record.
 */
#include "core/mapping/model_mapper.h"
#include "core/text/class_name.h"
#include "core/text/format.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace velmora {

void detail::ThrowNullSource(const IMapper& mapper) {
  throw std::invalid_argument(
      Format("{0}: {1} is null and it is not allowed by mapper {2}", "Map", "source", ClassName(typeid(mapper))));
}

ModelMapper::ModelMapper() { SelfRegisterAllMappers(InjectAll<IMapper>().Get()); }

void ModelMapper::SelfRegisterAllMappers(const std::vector<Ref<IMapper>>& all) {
  for (const Ref<IMapper>& mapper : all) {
    // `emplace` leaves an entry that is already there alone and returns it, so a duplicate can
    // name both mappers in the error.
    const auto [entry, isNew] = mappers.emplace(mapper->MappingPair(), mapper);
    if (isNew) continue;
    const auto [source, target] = entry->first;
    const IMapper& existing = *entry->second;
    const IMapper& requested = *mapper;
    throw std::invalid_argument(Format("Mapper for {0} -> {1} is already registered. ", source->name, target->name) +
                                Format("Existing mapper's type name: {0},", ClassName(typeid(existing))) +
                                Format("Requested mapper's type name: {0}", ClassName(typeid(requested))));
  }
}

IMapper& ModelMapper::Find(TypeId source, TypeId target) const {
  // `MapTo` casts the result to `AbstractMapper<Source, Target>` with no check, so the key has to
  // name the mapper's real types.
  if (const auto found = mappers.find({source, target}); found != mappers.end()) return *found->second;
  throw std::invalid_argument(Format("No mapper found for {0} -> {1}", source->name, target->name));
}

}  // namespace velmora
