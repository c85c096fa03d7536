#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/di/inject.h"
#include "core/runtime/type_id.h"

namespace velmora {

class ModelMapper;
using IModelMapper = ModelMapper;

// Turns one type of record into another. Bind each with `.As<IMapper>()` and the registry finds it.
class IMapper {
 public:
  virtual ~IMapper() = default;
  // The source and the target type.
  virtual std::pair<TypeId, TypeId> MappingPair() const = 0;
};

namespace detail {
[[noreturn]] void ThrowNullSource(const IMapper& mapper);
}

template <class Source, class Target>
class AbstractMapper : public IMapper {
 public:
  explicit AbstractMapper(bool allowNulls = false) : allowNulls(allowNulls) {}

  std::pair<TypeId, TypeId> MappingPair() const final { return {TypeOf<Source>(), TypeOf<Target>()}; }

  // An empty `Ref` gives an empty target where nulls are allowed, and throws otherwise.
  virtual Target Map(const Source& source) {
    if constexpr (requires { typename Source::element_type; }) {
      if (!source && !allowNulls) detail::ThrowNullSource(*this);
      if (!source) return Target();
    }
    return DoMapping(source);
  }

 protected:
  virtual Target DoMapping(const Source& source) = 0;

  // For nested members.
  Inject<IModelMapper> mainModelMapper;

 private:
  bool allowNulls;
};

// The registry of mappers. A mapper is found by the two types exactly as they are written at the call.
class ModelMapper {
 public:
  // Takes every `IMapper` of the container. Two for one pair of types are an error.
  ModelMapper();

  template <class Source, class Target>
  Target MapTo(const Source& source) const {
    return static_cast<AbstractMapper<Source, Target>&>(Find(TypeOf<Source>(), TypeOf<Target>())).Map(source);
  }

  template <class Source, class Target>
  std::vector<Target> MapCollection(const std::vector<Source>& sourceEntities) const {
    std::vector<Target> output;
    for (const Source& source : sourceEntities) output.push_back(MapTo<Source, Target>(source));
    return output;
  }

 private:
  void SelfRegisterAllMappers(const std::vector<Ref<IMapper>>& all);
  IMapper& Find(TypeId source, TypeId target) const;

  std::map<std::pair<TypeId, TypeId>, Ref<IMapper>> mappers;
};

}  // namespace velmora
