/*
 * Keeps variables in a map ordered by id and, beside it, a list of the float variables in order of
 * addition. Additions go through Insert, which makes the id and takes ownership; lookups go
 * through GetVariable and treat an unknown id as an ordinary result, not an error. The variable
 * count, the float count and the order list must change together with the map, as both positional
 * access and the stored form depend on them. Serialize checks these relations before it replaces
 * the contents.
 */
#include "project/variables/VarCollection.h"

#include <algorithm>

#include "project/archive/Archive.h"
#include "project/variables/VarBool.h"
#include "project/variables/VarFactor.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"
#include "project/variables/VarLabels.h"
#include "names/UniqueName.h"

namespace grapher {
namespace {

// Maps a stored kind code to an empty variable of the matching class, ready to load its own data.
// Any other code gives null, which the loader takes as an entry to skip. A new kind needs a case
// here, or its stored entries cannot be read back.
std::unique_ptr<VarBase> MakeVariableOfKind(int kind) {
  switch (kind) {
    case VarBase::kLabels: return std::make_unique<CVarLabels>();
    case VarBase::kFactor: return std::make_unique<CVarFactor>();
    case VarBase::kBool: return std::make_unique<CVarBool>();
    case VarBase::kIndex: return std::make_unique<CVarIndex>();
    case VarBase::kFloat: return std::make_unique<CVarFloat>();
    default: return nullptr;
  }
}

// The kind is compared before the cast because it is what tells the concrete class. The match is
// exact: a factor derives from CVarLabels but has its own kind, so a request for labels refuses
// it.
template <class Concrete, class T>
bool GetValuesOfKind(const VarBase* variable, int kind, std::vector<T>& out) {
  if (!variable || variable->GetType() != kind) return false;
  return static_cast<const Concrete*>(variable)->GetValues(out);
}

}  // namespace

CVarCollection::CVarCollection() { floatOrder_.reserve(50); }

const SerialClass& CVarCollection::Class() {
  static const SerialClass serialClass{"CVarCollection", 256, [] { return std::make_unique<CVarCollection>(); }};
  return serialClass;
}

// Clears the low 16 bits, which are reserved for serials: 0x2010005 becomes 0x2010000. Variables
// already held keep the ids they were given.
bool CVarCollection::SetType(int type) {
  type_ = type & ~kSerialMask;
  return true;
}

int CVarCollection::Insert(std::unique_ptr<VarBase> variable) {
  // The serial is used first and then advanced, so the first variable of a collection of type
  // 0x2010000 gets the id 0x2010001.
  const int id = type_ | nextSerial_++;
  variables_[id] = std::move(variable);
  ++variableCount_;
  return id;
}

int CVarCollection::AddIndexVariable(const std::vector<int>& values, const std::string& name) {
  auto variable = std::make_unique<CVarIndex>();
  variable->SetName(name);
  variable->SetValues(values);
  return Insert(std::move(variable));
}

int CVarCollection::AddFloatVariable(std::vector<float> values, const std::string& name) {
  auto variable = std::make_unique<CVarFloat>();
  // The label serves only to trim the name; the tag -1 is not used further.
  TaggedLabel trimmed(name, -1);
  trimmed.Trim();
  variable->SetName(trimmed.GetText());
  variable->SetValues(std::move(values));
  const int id = Insert(std::move(variable));
  // The order list and its count are updated here and not in Insert, since the other kinds must
  // stay out of them.
  floatOrder_.push_back(id);
  ++floatCount_;
  return id;
}

int CVarCollection::AddLabelsVariable(const std::vector<TaggedLabel>& labels, const std::string& name) {
  auto variable = std::make_unique<CVarLabels>();
  variable->SetName(name);
  variable->SetValues(labels);
  return Insert(std::move(variable));
}

// Returns false when removal is not allowed or the id is unknown, with nothing changed. The serial
// counter is left alone, so the removed id is not handed out again.
bool CVarCollection::RemoveVariable(int id) {
  if (!removalAllowed_ || variables_.empty() || !variables_.erase(id)) return false;
  --variableCount_;
  // Only float variables are in the order list. An id left behind would make GetFloatVariableAt
  // return a variable that no longer exists.
  if (auto it = std::find(floatOrder_.begin(), floatOrder_.end(), id); it != floatOrder_.end()) {
    floatOrder_.erase(it);
    --floatCount_;
  }
  return true;
}

// Names need not be unique: the map is walked in ascending id order, so the lowest id wins. On a
// miss the id argument keeps its old value.
bool CVarCollection::FindByName(const std::string& name, int& id) const {
  for (const auto& [key, variable] : variables_) {
    if (variable->GetName() == name) {
      id = key;
      return true;
    }
  }
  return false;
}

std::string CVarCollection::UnusedName(const std::string& name) const {
  // The callback answers whether a candidate is taken; the id it finds is not needed.
  return names::uniqueName(name, [this](const std::string& candidate) {
    int existing = 0;
    return FindByName(candidate, existing);
  });
}

int CVarCollection::FindAllByName(const std::string& name, std::vector<int>& ids) const {
  ids.clear();
  for (const auto& [key, variable] : variables_)
    if (variable->GetName() == name) ids.push_back(key);
  return static_cast<int>(ids.size());
}

// The collection still owns the variable, so the pointer must not be deleted by the caller and is
// good only until the variable is removed or the contents are replaced.
VarBase* CVarCollection::GetVariable(int id) const {
  const auto it = variables_.find(id);
  return it == variables_.end() ? nullptr : it->second.get();
}

int CVarCollection::GetVariableType(int id) const {
  const VarBase* variable = GetVariable(id);
  return variable ? variable->GetType() : VarBase::kNoKind;
}

bool CVarCollection::GetFloatValues(int id, std::vector<float>& out) const {
  return GetValuesOfKind<CVarFloat>(GetVariable(id), VarBase::kFloat, out);
}

bool CVarCollection::GetIndexValues(int id, std::vector<int>& out) const {
  return GetValuesOfKind<CVarIndex>(GetVariable(id), VarBase::kIndex, out);
}

bool CVarCollection::GetLabels(int id, std::vector<TaggedLabel>& out) const {
  return GetValuesOfKind<CVarLabels>(GetVariable(id), VarBase::kLabels, out);
}

int CVarCollection::GetVariableLength(int id) const {
  const VarBase* variable = GetVariable(id);
  return variable ? variable->GetCount() : -1;
}

std::string CVarCollection::GetVariableName(int id) const {
  const VarBase* variable = GetVariable(id);
  return variable ? variable->GetName() : std::string();
}

bool CVarCollection::GetVariableAt(int n, int& id, std::string& name) const {
  if (n < 0 || n >= static_cast<int>(variables_.size())) return false;
  // A map has no random access, so this steps n entries from the start, and a loop over all
  // positions takes quadratic time.
  const auto it = std::next(variables_.begin(), n);
  id = it->first;
  name = it->second->GetName();
  return true;
}

bool CVarCollection::GetFloatVariableAt(int n, int& id, std::string& name) const {
  if (n < 0 || n >= floatCount_ || n >= static_cast<int>(floatOrder_.size())) return false;
  // The position refers to the order list, not to the map: after SetType a later float may have a
  // lower id than an earlier one and still comes after it.
  id = floatOrder_[n];
  name = GetVariableName(id);
  return true;
}

void CVarCollection::Copy(const CVarCollection& source) {
  removalAllowed_ = source.removalAllowed_;
  secondFlag_ = source.secondFlag_;
  variableCount_ = source.variableCount_;
  name_ = source.name_;
  type_ = source.type_;
  nextSerial_ = source.nextSerial_;
  floatCount_ = source.floatCount_;
  variables_.clear();
  for (const auto& [id, variable] : source.variables_) {
    std::unique_ptr<VarBase> clone = variable->Clone();
    // Clone gives the class's default name, so the real one has to be set here or lookups by name
    // would fail in the copy.
    clone->SetName(variable->GetName());
    variables_[id] = std::move(clone);
  }
  floatOrder_ = source.floatOrder_;
}

// Stores or loads the collection, depending on the archive's mode. Both branches must handle the
// same fields in the same order and width, as the stored form has no field names to recover by.
void CVarCollection::Serialize(Archive& archive) {
  if (archive.IsStoring()) {
    archive.Write<std::int32_t>(type_);
    archive.Write<std::int32_t>(nextSerial_);
    archive.Write<bool>(removalAllowed_);
    archive.Write<bool>(secondFlag_);
    archive.Io(name_);
    archive.Write<std::int32_t>(variableCount_);
    archive.Write<std::int32_t>(static_cast<std::int32_t>(variables_.size()));
    for (const auto& [id, variable] : variables_) {
      archive.Write<std::int32_t>(id);
      // The kind precedes the variable's own data because the loader needs it to create the right
      // class before it can read the rest.
      archive.Write<std::int32_t>(variable->GetType());
      variable->AsSerialObject()->Serialize(archive);
    }
    archive.Write<std::int32_t>(floatCount_);
    archive.Write<std::int32_t>(static_cast<std::int32_t>(floatOrder_.size()));
    for (int id : floatOrder_) archive.Write<std::int32_t>(id);
    return;
  }
  // Everything is read into locals first, so a failed load leaves the collection as it was.
  const std::int32_t type = archive.Read<std::int32_t>();
  const std::int32_t nextSerial = archive.Read<std::int32_t>();
  const bool removalAllowed = archive.Read<bool>();
  const bool secondFlag = archive.Read<bool>();
  std::string name;
  archive.Io(name);
  const std::int32_t variableCount = archive.Read<std::int32_t>();
  std::int32_t entries = 0;
  // An entry takes at least 8 bytes, the id and the kind; for the order list below it is 4, one
  // id.
  archive.IoCount(entries, 8);
  std::map<int, std::unique_ptr<VarBase>> variables;
  for (std::int32_t i = 0; i < entries; ++i) {
    const std::int32_t id = archive.Read<std::int32_t>();
    const std::int32_t kind = archive.Read<std::int32_t>();
    std::unique_ptr<VarBase> variable = MakeVariableOfKind(kind);
    if (!variable) continue;  // an entry of no known kind carries no data
    variable->AsSerialObject()->Serialize(archive);
    // The emplace call does not overwrite, so a repeated id shows up as a failed insertion and
    // stops the load.
    if (!variables.emplace(id, std::move(variable)).second)
      throw ArchiveError(ArchiveError::Kind::BadIndex, "Variable id stored twice");
  }
  const std::int32_t floatCount = archive.Read<std::int32_t>();
  std::int32_t orderLength = 0;
  archive.IoCount(orderLength, 4);
  std::vector<int> floatOrder(orderLength);
  for (int& id : floatOrder) id = archive.Read<std::int32_t>();
  // A variable count below the number of entries is accepted, one above it is not.
  if (variableCount < 0 || variableCount > entries || floatCount < 0 || floatCount > orderLength)
    throw ArchiveError(ArchiveError::Kind::BadCount, "Variable counts out of range");
  // Serials are the low 16 bits of an id and never reused: a next serial at or below a stored
  // one would let a later variable replace an existing one.
  if (nextSerial < 1 || nextSerial > kSerialMask + 1)
    throw ArchiveError(ArchiveError::Kind::BadCount, "Next variable serial out of range");
  // Serial 0 is refused too, as counting starts at 1.
  for (const auto& [id, variable] : variables)
    if ((id & kSerialMask) == 0 || (id & kSerialMask) >= nextSerial)
      throw ArchiveError(ArchiveError::Kind::BadIndex, "Variable serial at or beyond the next serial");
  // GetFloatVariableAt trusts the list, so each id in it must name a loaded variable of the float
  // kind.
  for (int id : floatOrder) {
    const auto it = variables.find(id);
    if (it == variables.end() || it->second->GetType() != VarBase::kFloat)
      throw ArchiveError(ArchiveError::Kind::BadIndex, "Float order names no float variable");
  }

  // The checks are done and nothing has been changed up to here. Put any new check above this
  // point, or a refused file could leave the collection half replaced.
  type_ = type;
  nextSerial_ = nextSerial;
  removalAllowed_ = removalAllowed;
  secondFlag_ = secondFlag;
  name_ = std::move(name);
  // Entries of no known kind add no variable, so the count is at most the variables kept; a
  // larger stored count would be saved with fewer entries than it names and refused on reading.
  variableCount_ = std::min(variableCount, static_cast<std::int32_t>(variables.size()));
  variables_ = std::move(variables);
  floatCount_ = floatCount;
  floatOrder_ = std::move(floatOrder);
}

}  // namespace grapher
