#include "generator/DenseRows.h"

namespace gradgen {

// The zero field is edited once, with the same width and decimals as the other values, so columns
// stay aligned.
DenseRows::DenseRows(const Table& table, const Widths& widths)
    : variables_(table.variables), decimals_(table.decimals), width_(widths.value),
      perLine_(valuesPerLine(widths)), zero_(fixed(0.0, width_, decimals_)) {}

void DenseRows::write(Output& out, const std::vector<Entry>& entries, int indent) const {
  auto next = entries.begin();
  for (int variable = 1; variable <= variables_; ++variable) {
    if (variable > 1 && (variable - 1) % perLine_ == 0) {
      out.endLine();
      out.text(std::string(static_cast<std::size_t>(indent), ' '));
    }
    // Entries must ascend by variable number: one out of order would hold the iterator back, and
    // it and all later ones would print as zeros.
    if (next != entries.end() && next->variable == variable) {
      out.real(next->value, width_, decimals_);
      ++next;
    } else {
      out.text(zero_);
    }
  }
  out.endLine();
}

}  // namespace gradgen
