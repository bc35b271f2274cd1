#pragma once
// Which columns of an explanatory-variable file become variables of the analysis, in
// which order, and the products of pairs of columns.
#include <array>
#include <vector>

#include "Engine.h"
#include "input/VariableMessages.h"

namespace engine {

struct VariableSelection {
  std::vector<int> columns;                  // per output variable its column, 0-based; product p is column nvar + p
  std::vector<std::array<int, 2>> products;  // the two factor columns of each product, 0-based
};

// The select/omit dialogue over the nvar columns of the file. A selection of more than
// `capacity` variables is refused.
VariableSelection selectVariables(Engine& engine, const VariableMessages& messages, VariableKind kind, int nvar,
                                  long long capacity);

// The dialogue of product variables (the long dialogue only), adding to the selection.
void askProducts(Engine& engine, const VariableMessages& messages, VariableSelection& selection, int nvar,
                 long long capacity);

}  // namespace engine
