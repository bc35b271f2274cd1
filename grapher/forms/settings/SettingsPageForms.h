/*
 * Binds each form to a page model that is passed in by reference. Three of the forms keep that
 * reference and have a Refresh for showing the model again after it changes; the other two store
 * no page. The accessors hand out child controls that the form still owns.
 */
#pragma once
// The pages of the "Diagram Settings" sheet in window form: "Properties 1", "Properties 2" and
// the GLM, GAM and loess option pages. Each edits its page model; the sheet validates and stores.

#include <QWidget>

#include "graph/pages/DiagramPropertiesPages.h"
#include "graph/pages/ModelOptionPages.h"

class QCheckBox;
class QLineEdit;
class QButtonGroup;

namespace gradplot {

class SpinEdit;

class Properties1Form : public QWidget {
 public:
  Properties1Form(graph::PropertiesPage1& page, bool showTips, QWidget* parent = nullptr);
  void Refresh();
  SpinEdit* Tension() const { return tension_; }

 private:
  // The model belongs to the caller and has to outlive the form.
  graph::PropertiesPage1& page_;
  QCheckBox* smoothing_;
  SpinEdit* expansion_;
  SpinEdit* tension_;
};

// It has no Refresh, so code that changes the page model has no call here to show the new values.
class Properties2Form : public QWidget {
 public:
  Properties2Form(graph::PropertiesPage2& page, bool showTips, QWidget* parent = nullptr);
};

class GlmPageForm : public QWidget {
 public:
  GlmPageForm(graph::GlmOptionsPage& page, bool showTips, QWidget* parent = nullptr);
  void Refresh();
  QLineEdit* Threshold() const { return threshold_; }
  QButtonGroup* Method() const { return method_; }

 private:
  graph::GlmOptionsPage& page_;
  QButtonGroup* method_;
  QLineEdit* threshold_;
  QCheckBox* interaction_;
};

class GamPageForm : public QWidget {
 public:
  GamPageForm(graph::GamOptionsPage& page, bool showTips, QWidget* parent = nullptr);

 private:
  SpinEdit* df1_;
  SpinEdit* df2_;
  int positions_[2];
};

class LoessPageForm : public QWidget {
 public:
  LoessPageForm(graph::LoessOptionsPage& page, bool showTips, QWidget* parent = nullptr);
  void Refresh();
  QButtonGroup* Degree() const { return degree_; }

 private:
  graph::LoessOptionsPage& page_;
  int degreeIndex_;
  QButtonGroup* degree_;
  QButtonGroup* parametric_;
  QButtonGroup* dropSquare_;
};

}  // namespace gradplot
