#pragma once
// The about box: the program's name and version and its notices.
#include <QDialog>

namespace gradwin {

inline constexpr const char* kProductName = "Gradix for Windows";
inline constexpr const char* kProductVersion = "4.5";
inline constexpr const char* kLegalNotice = "Ordination of ecological community data";

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent);
};

}  // namespace gradwin
