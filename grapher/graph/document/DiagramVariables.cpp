// The diagram's own variables: copies of project variables that plot construction keeps, in the
// diagram's collection whose ids all carry its type.
#include "graph/document/Diagram.h"

#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"
#include "project/variables/VarLabels.h"

namespace graph {
namespace {

// Adds a copy of source's values through add, reordered by keys when given; -1 when the copy
// cannot be found again.
template <class Concrete, class T, class AddFn>
int AddCopy(grapher::CVarCollection& variables, const grapher::Variable<T>& source,
            const grapher::Variable<int>* keys, AddFn add) {
  // The values are read out before anything is added, so a source that cannot give them leaves the
  // diagram's collection as it was.
  std::vector<T> values;
  if (!source.GetValues(values)) return -1;
  const int id = add(values);
  // The new variable is looked up by its id because sorting needs the concrete class. The cast
  // gives null both when no variable has that id and when it is of another class, and either way
  // the caller gets -1.
  auto* copy = dynamic_cast<Concrete*>(variables.GetVariable(id));
  if (!copy) return -1;
  // Only the copy is sorted; the source keeps its own order.
  if (keys) copy->SortByKeys(*keys);
  return id;
}

}  // namespace

int CDiagram::AddFloatVariable(const grapher::Variable<float>& source, const std::string& name,
                               const grapher::Variable<int>* keys) {
  // The three Add methods differ only in the concrete class and in the collection's add call. The
  // lambda may hold name by reference because AddCopy calls it before returning.
  return AddCopy<grapher::CVarFloat>(variables_, source, keys,
                                     [&](const std::vector<float>& v) { return variables_.AddFloatVariable(v, name); });
}

int CDiagram::AddIndexVariable(const grapher::Variable<int>& source, const std::string& name,
                               const grapher::Variable<int>* keys) {
  return AddCopy<grapher::CVarIndex>(variables_, source, keys,
                                     [&](const std::vector<int>& v) { return variables_.AddIndexVariable(v, name); });
}

int CDiagram::AddLabelsVariable(const grapher::Variable<grapher::TaggedLabel>& source, const std::string& name,
                                const grapher::Variable<int>* keys) {
  return AddCopy<grapher::CVarLabels>(variables_, source, keys, [&](const std::vector<grapher::TaggedLabel>& v) {
    return variables_.AddLabelsVariable(v, name);
  });
}

// This query and those below look the id or name up in the diagram's own collection only, with no
// fallback to the project's variables.
bool CDiagram::GetFloatValues(int id, std::vector<float>& values) const { return variables_.GetFloatValues(id, values); }

bool CDiagram::GetIndexValues(int id, std::vector<int>& values) const { return variables_.GetIndexValues(id, values); }

bool CDiagram::GetLabels(int id, std::vector<grapher::TaggedLabel>& labels) const { return variables_.GetLabels(id, labels); }

int CDiagram::GetVariableSize(int id) const { return variables_.GetVariableLength(id); }

std::string CDiagram::GetVariableName(int id) const { return variables_.GetVariableName(id); }

bool CDiagram::FindByName(const std::string& name, int& id) const { return variables_.FindByName(name, id); }

bool CDiagram::SetFloatValues(int id, const std::vector<float>& values) {
  // The id of an index or labels variable also gives null here, so the call returns false and
  // changes nothing.
  auto* variable = dynamic_cast<grapher::CVarFloat*>(variables_.GetVariable(id));
  return variable && variable->SetValues(values);
}

bool CDiagram::RemoveVariable(int id) { return variables_.RemoveVariable(id); }

}  // namespace graph
