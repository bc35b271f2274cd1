/*
 * Turns the command line into an Options value in one pass from left to right. Flags stand alone,
 * while each other option takes the argument after it, checked by a small parser that reports
 * success as a bool. The first fault ends the pass with a message in error and an empty result.
 * The test for required options comes last, since it needs the whole line to have been read.
 */
#include "generator/Options.h"

#include <charconv>
#include <string_view>

namespace gradgen {
namespace {

// Sample and variable numbers stay within five digits and sample labels within 8 characters.
constexpr long long kMostRows = 99999;

template <typename Number>
bool parseNumber(std::string_view text, Number& value) {
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing text: for "12x" from_chars stores 12 and stops at the x, so the
  // parse fails although value has changed.
  return code == std::errc() && end == text.data() + text.size();
}

bool parseCount(std::string_view text, int& value) {
  return parseNumber(text, value) && value >= 1 && value <= kMostRows;
}

bool parseForm(std::string_view text, Form& form) {
  if (text == "full") form = Form::Full;
  else if (text == "condensed") form = Form::Condensed;
  else if (text == "free") form = Form::Free;
  else return false;
  return true;
}

bool parseScale(std::string_view text, Scale& scale) {
  if (text == "counts") scale = Scale::Counts;
  else if (text == "octaves") scale = Scale::Octaves;
  else return false;
  return true;
}

}  // namespace

const char* const kUsage =
    "usage: gradgen --samples M --species N --out PREFIX [--seed S] [--form full|condensed|free]\n"
    "               [--scale counts|octaves] [--env] [--cov]\n"
    "Writes PREFIX_species.dta (full), PREFIX_species_cond.dta (condensed) or\n"
    "PREFIX_species_free.dta (free); --env adds PREFIX_env.dta and --cov PREFIX_cov.dta,\n"
    "both in full form. M and N run from 1 to 99999; the seed defaults to 1.\n";

std::optional<Options> parseOptions(std::span<char* const> arguments, std::string& error) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view name = arguments[i];
    if (name == "--env") { options.environment = true; continue; }
    if (name == "--cov") { options.covariables = true; continue; }
    if (name == "--help" || name == "-h") { options.help = true; continue; }
    // The flags are dealt with above, so a name in last place has no value to take, whether it is
    // known or not.
    if (i + 1 == arguments.size()) {
      error = "missing value or unknown option: " + std::string(name);
      return std::nullopt;
    }
    // The next argument is taken as it stands, even when it looks like an option: "--out --env"
    // makes "--env" the prefix.
    const std::string_view value = arguments[++i];
    bool good = true;
    if (name == "--samples") good = parseCount(value, options.samples);
    else if (name == "--species") good = parseCount(value, options.species);
    else if (name == "--seed") good = parseNumber(value, options.seed);
    else if (name == "--form") good = parseForm(value, options.form);
    else if (name == "--scale") good = parseScale(value, options.scale);
    else if (name == "--out") options.out = value;
    else {
      error = "unknown option: " + std::string(name);
      return std::nullopt;
    }
    if (!good) {
      error = "bad value for " + std::string(name) + ": " + std::string(value);
      return std::nullopt;
    }
  }
  // A count of 0 can only mean that the option was not given, since parseCount refuses it.
  if (!options.help && (options.samples == 0 || options.species == 0 || options.out.empty())) {
    error = "--samples, --species and --out are required";
    return std::nullopt;
  }
  return options;
}

}  // namespace gradgen
