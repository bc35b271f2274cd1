/*
 * Composes the summary's texts from a filled SummaryBlock and returns them as strings, leaving
 * their output to the caller. The screen version comes in three pieces (head, correlations,
 * totals), while printBlock joins the same lines in one string with a separator before every
 * value. Both versions give the line texts, colon included, a left margin of 36 columns and each
 * axis seven more, so a width changed in one format has to be changed in the others too. The
 * variable table, the covariable note and the space warning stand apart from the block.
 */
#include "ordination/SummaryLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "format/FormatWriter.h"
#include "output/VariableValue.h"

namespace engine {
namespace {

using fmtio::OutItem;

// The blank text is as wide as the other, 27 characters, so the sum behind it keeps its column
// with or without covariables.
std::string_view covariableText(bool after) {
  return after ? "(after fitting covariables)" : "                           ";
}

// Values, each behind the separator in the print file.
std::vector<OutItem> separated(std::string_view sep, std::span<const double> values) {
  // Separator and value alternate, so four values give the eight items that a group such as
  // 4(A,F6.3) takes.
  std::vector<OutItem> items;
  for (double v : values) {
    items.emplace_back(sep);
    items.emplace_back(v);
  }
  return items;
}

std::string lines(std::string_view format, std::span<const OutItem> items) {
  return fmtio::formatLines(fmtio::Format::compile(format), items);
}

// The format's values end where the items do.
std::string write(std::string_view format, std::span<const double> values) {
  const std::vector<OutItem> items(values.begin(), values.end());
  return lines(format, items);
}

// The cumulative shares of the relation that were computed.
std::span<const double> computedRelation(const SummaryBlock& b) {
  // The clamp keeps first() within the four elements. With relationAxes 2 the line ends after the
  // second percentage. The span points into b and must not outlive it.
  return std::span<const double>(b.cumulativeRelation).first(static_cast<std::size_t>(std::clamp(b.relationAxes, 0, 4)));
}

}  // namespace

std::string_view totalLabel(bool linear) { return linear ? "Total variance" : " Total inertia"; }

std::string screenHead(const SummaryBlock& b, bool withLabel) {
  if (!withLabel) return fmtio::write("(//' **** Summary ****'//' Axes',31X,4I7/)", {1LL, 2LL, 3LL, 4LL});
  std::string text =
      fmtio::write("(//' **** Summary ****'//' Axes',31X,4I7,1X,A/)", {1LL, 2LL, 3LL, 4LL, totalLabel(b.linear)});
  const auto& e = b.eigenvalues;
  // The margin is 12 + 23 + 1 = 36 columns, like the 5 + 31 of the Axes line; I7 and F7.3 are
  // equally wide, so each eigenvalue ends under its axis number.
  text += fmtio::write("(' Eigenvalues',23X,':',4F7.3,7X,F7.3)", {e[0], e[1], e[2], e[3], b.total});
  if (b.gradients) text += write("(' Lengths of gradient',15X,':',4F7.3)", b.gradientLengths);
  return text;
}

// Tests no flag: the caller decides whether there are correlations to show, whereas printBlock
// looks at b.environmental itself.
std::string screenCorrelations(const SummaryBlock& b) {
  return write("(' Species-environment correlations',2X,':',4F7.3)", b.correlations);
}

std::string screenTotals(const SummaryBlock& b) {
  std::string text =
      write("(' Cumulative percentage variance'/'    of species data                :',4F7.1)", b.cumulativeSpecies);
  // Without the second test, a block with no computed axis would show the line's text with no
  // value behind it.
  if (b.environmental && b.relationAxes > 0)
    text += write("('    of species-environment relation:',4F7.1)", computedRelation(b));
  const std::string_view cov = covariableText(b.afterCovariables);
  // The value ends in column 38 + 27 + 6 + 7 = 78, exactly under the total of the eigenvalue line,
  // which ends at 36 + 28 + 7 + 7 = 78.
  text += fmtio::write("(/' Sum of all               eigenvalues ',A,6X,F7.3)", {cov, b.sumEigenvalues});
  if (b.environmental)
    text += fmtio::write("(' Sum of all canonical     eigenvalues ',A,6X,F7.3/)", {cov, b.sumCanonical});
  return text;
}

std::string printBlock(const SummaryBlock& b, char separator, bool withEigenvalues) {
  const std::string sepText(1, separator);
  // This view refers to sepText, which has to stay in scope until the last line is formatted.
  const std::string_view sep = sepText;
  // The Total column is headed only where the eigenvalue line gives its value.
  std::string text =
      withEigenvalues ? fmtio::write("(//' **** Summary ****'//' Axes',31X,4(A,I6),A,A/)",
                                     {sep, 1LL, sep, 2LL, sep, 3LL, sep, 4LL, sep, totalLabel(b.linear)})
                      : fmtio::write("(//' **** Summary ****'//' Axes',31X,4(A,I6)/)", {sep, 1LL, sep, 2LL, sep, 3LL, sep, 4LL});
  if (withEigenvalues) {
    std::vector<OutItem> items = separated(sep, b.eigenvalues);
    items.emplace_back(sep);
    items.emplace_back(b.total);
    text += lines("(' Eigenvalues',23X,':',4(A,F6.3),A,6X,F7.3)", items);
    // Nested on purpose under the eigenvalues: without them the lengths of gradient stay out, even
    // when b.gradients is set.
    if (b.gradients) text += lines("(' Lengths of gradient',15X,':',4(A,F6.3))", separated(sep, b.gradientLengths));
  }
  if (b.environmental)
    text += lines("(' Species-environment correlations',2X,':',4(A,F6.3))", separated(sep, b.correlations));
  text += lines("(' Cumulative percentage variance'/'    of species data                :',4(A,F6.1))",
                separated(sep, b.cumulativeSpecies));
  if (b.environmental && b.relationAxes > 0)
    text += lines("('    of species-environment relation:',4(A,F6.1))", separated(sep, computedRelation(b)));
  // The sums stand under the Total column: five separators, as on the eigenvalue line.
  const std::vector<OutItem> seps(5, OutItem(sep));
  // The sum becomes the sixth field, after the text and four empty ones. With a margin of 38, the
  // groups add 12 and 21 columns, so F7.3 again ends in column 78.
  std::vector<OutItem> items = seps;
  items.emplace_back(b.sumEigenvalues);
  text += lines("(/' Sum of all               eigenvalues ',2(5X,A),3(6X,A),F7.3)", items);
  if (b.environmental) {
    // Starts again from the bare separators, because items still ends with the first sum.
    items = seps;
    items.emplace_back(b.sumCanonical);
    text += lines("(' Sum of all canonical     eigenvalues ',2(5X,A),3(6X,A),F7.3/)", items);
  }
  return text;
}

std::string covariableNote() {
  return fmtio::write(
      "(/' The sum of all eigenvalues is after fitting',' covariables'/"
      "' Percentages are taken with respect to residual variances'/17X,'i.e. variances after fitting covariables'/)");
}

std::string variableTableHead(char separator) {
  const std::string sep(1, separator);
  return fmtio::write("(/'    N',A,'name',A,'   (weighted) mean',A,'   stand. dev.',A,'inflation factor'/)",
                      {sep, sep, sep, sep});
}

// Needs at least two values, since both are read for the common scale. With just two, the row ends
// after the deviation.
std::string variableRow(int number, const datafile::Label& label, std::span<const double> values, char separator) {
  const std::string sep(1, separator);
  // The mean and the deviation in the variable's own units; the inflation factor has none.
  const double largest = std::fmax(std::fabs(values[0]), std::fabs(values[1]));
  // All strings are edited before any view of them is taken: a later push_back could move them and
  // leave earlier views dangling. For the same reason the label's text is kept in a named
  // variable.
  std::vector<std::string> edited;
  for (std::size_t k = 0; k < values.size(); ++k)
    edited.push_back(editVariableValue(values[k], k < 2 ? largest : std::fabs(values[k]), 14));
  const std::string shown = label.shown();
  std::vector<OutItem> items{static_cast<long long>(number), std::string_view(sep), std::string_view(shown)};
  for (const std::string& v : edited) {
    items.emplace_back(std::string_view(sep));
    items.emplace_back(std::string_view(v));
  }
  return lines("(I5,A,A,3(A,A))", items);
}

SpaceMessage passiveSpaceMessage(bool library) {
  // Only the library build gets the one-line message; its text also lacks the leading line break
  // and the warning mark.
  if (library)
    return {
        "Ordination diagnostics for passive samples\n"
        "are given arbitrary values, because of lack of data space\n"
        "You can change the maximum data sizes in long dialogue\n\n",
        "Ordination diagnostics for passive samples are given arbitrary values, because of lack of data space. "
        "You can change the maximum data sizes in long dialogue"};
  return {
      "\n *** WARNING *** Ordination diagnostics for passive samples\n"
      " are given arbitrary values, because of lack of data space\n"
      " You can change the maximum data sizes in long dialogue\n",
      ""};
}

}  // namespace engine
