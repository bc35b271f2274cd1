#pragma once
// The about box: the program's name and version, its notice, and the note of a special build
// (set when the program is configured, GRADWIN_SPECIAL_BUILD) when there is one.
#include <QDialog>

#include "GradixVersion.h"

namespace gradwin {

inline constexpr const char* kProductName = "Gradix for Windows";
inline constexpr const char* kProductVersion = gradix::kVersion;
inline constexpr const char* kLegalNotice = "Ordination of ecological community data";
// Empty for the ordinary build.
extern const char* const kSpecialBuild;

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent);
  AboutBox(QWidget* parent, const QString& specialBuild);
};

}  // namespace gradwin
