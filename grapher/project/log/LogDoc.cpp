#include "LogDoc.h"

#include "../archive/Archive.h"
#include "LogRtf.h"

namespace grapher {
namespace {

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

CLogDoc::CLogDoc(Clock clock) : clock_(clock ? std::move(clock) : Clock(LocalNow)) {}

std::string CLogDoc::TimeStamp(const std::tm& time) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  std::snprintf(text, sizeof text, "[%s %i %s %i, %i:%i] ", kDays[(time.tm_wday % 7 + 7) % 7], time.tm_mday,
                kMonths[(time.tm_mon % 12 + 12) % 12], time.tm_year + 1900, time.tm_hour, time.tm_min);
  return text;
}

bool CLogDoc::AddMessage(const std::string& text, int type, bool timeStamp) {
  if (!hasView_ || type < 1 || type > 4) return false;
  const bool wanted = type == 1 ? options_.logGraphs : type == 2 ? options_.logSettings : options_.logProblems;
  if (!wanted) return true;
  entries_.push_back({(timeStamp ? TimeStamp(clock_()) : std::string()) + text, type});
  return true;
}

bool CLogDoc::SetProjectDoc(void* project) {
  project_ = project;
  return true;
}

void CLogDoc::SetEntries(std::vector<LogEntry> entries) {
  entries_ = std::move(entries);
  modified_ = true;
}

std::string CLogDoc::GetText() const {
  std::string text;
  for (const LogEntry& entry : entries_) text += entry.text;
  return text;
}

void CLogDoc::SerializeLog(Archive& archive) {
  if (archive.IsStoring()) {
    std::string rtf = WriteLogRtf(entries_);
    archive.IoBytes(reinterpret_cast<std::uint8_t*>(rtf.data()), rtf.size());
  } else {
    std::string rtf(archive.Remaining(), '\0');
    archive.IoBytes(reinterpret_cast<std::uint8_t*>(rtf.data()), rtf.size());
    entries_ = ReadLogRtf(rtf);
  }
  modified_ = false;
}

}  // namespace grapher
