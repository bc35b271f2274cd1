#pragma once
// The texts with which reading a data file fails. Callers show them as they stand.
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdio>
#include <string>

namespace datafile::messages {

inline constexpr const char* kOpen = "Error opening data file";
inline constexpr const char* kRead = "Error reading data file";
// A fixed text followed by the system's reason.
inline std::string because(const char* text, const std::string& reason) { return std::string(text) + ": " + reason; }
inline constexpr const char* kHeader = "EOF or error in first 3 lines of file";
inline constexpr const char* kParentheses = "Parentheses do not match in format statement";
inline constexpr const char* kCouplets = "Number of couplets must be less than 101";
inline constexpr const char* kTooManyVariables = "Too many variables in the file";
inline constexpr const char* kSolutionEnds = "Solution file ends before its sample scores";

inline std::string nonSequential(long long now, long long previous) {
  return "Non-sequential or equal sample numbers at samples with numbers " + std::to_string(now) + " and " +
         std::to_string(previous);
}
inline std::string negativeVariable(long long sample) {
  return "Negative sample number found at sample " + std::to_string(sample);
}
inline std::string sampleAboveLimit(long long largest, long long limit) {
  return "Largest sample number is " + std::to_string(largest) + " but should not exceed " + std::to_string(limit);
}
inline std::string repeatedVariable(long long sample, long long variable) {
  return "Variable " + std::to_string(variable) + " is given more than once in sample " + std::to_string(sample);
}
// A value as the messages show it: "1e+39", "1e-50".
inline std::string shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}
// "1e-50 (variable 2 of sample 3)".
inline std::string valueOf(double value, long long variable, long long sample) {
  return shown(value) + " (variable " + std::to_string(variable) + " of sample " + std::to_string(sample) + ")";
}
// A value with the digits it was written with: the shortest text that reads back as it.
inline std::string written(double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  (void)error;  // 32 characters hold every double
  return std::string(text, end);
}
// "20230415 (variable 1 of sample 3)".
inline std::string writtenValueOf(double value, long long variable, long long sample) {
  return written(value) + " (variable " + std::to_string(variable) + " of sample " + std::to_string(sample) + ")";
}
// The value that single precision keeps of a value, when it differs within the digits the value
// was written with ("20230416" for 20230415, "625753.938" for 625753.967); "" when it does not.
inline std::string singleIfChanged(double value) {
  // A value that single precision holds exactly, as every 0 and count is, keeps all its digits;
  // the texts below would only say so at the cost of a large table's reading time.
  if (static_cast<double>(static_cast<float>(value)) == value) return {};
  const std::string text = written(value);
  const std::size_t exponent = text.find('e');
  int digits = 0;
  bool leading = true;
  for (std::size_t i = 0; i < std::min(exponent, text.size()); ++i) {
    if (text[i] < '0' || text[i] > '9') continue;
    if (text[i] != '0') leading = false;
    if (!leading) ++digits;
  }
  const double kept = static_cast<float>(value);
  char asWritten[48], asKept[48];
  std::snprintf(asWritten, sizeof asWritten, "%.*g", digits, value);
  std::snprintf(asKept, sizeof asKept, "%.*g", digits, kept);
  if (std::string(asWritten) == asKept) return {};
  std::snprintf(asKept, sizeof asKept, "%.9g", kept);
  return asKept;
}
inline std::string beyondSinglePrecision(double value, long long variable, long long sample) {
  return "Value " + valueOf(value, variable, sample) + " is beyond " + shown(FLT_MAX) +
         ", the largest that single precision holds";
}
// where: the place the read stopped, when known ("the file ends after line 7").
inline std::string readingSample(long long lastComplete, const std::string& where = {}) {
  const std::string text =
      lastComplete == 0 ? "Error in the first record" : "Error when reading sample number " + std::to_string(lastComplete);
  return where.empty() ? text : text + " (" + where + ")";
}

}  // namespace datafile::messages
