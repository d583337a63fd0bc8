#include "gui/services/layout_profile.h"

#include <QSettings>
#include <algorithm>

namespace tovu {
namespace {

// A stored size, or 0 (not chosen) for one that is unreadable or not
// positive.
int SizeValue(const QSettings& profile, const char* key) {
  bool ok = false;
  const int n = profile.value(key).toString().toInt(&ok);
  return ok ? std::max(n, 0) : 0;
}

}  // namespace

LayoutChoice LoadLayoutChoice() {
  QSettings profile;
  profile.beginGroup("View");
  LayoutChoice choice;
  if (profile.value("SingleWindow").toString() == "1") choice.layout = WindowLayout::Single;
  choice.dockWidth = SizeValue(profile, "DockWidth");
  choice.commentHeight = SizeValue(profile, "CommentHeight");
  choice.analysisHeight = SizeValue(profile, "AnalysisHeight");
  return choice;
}

void SaveLayoutChoice(const LayoutChoice& choice) {
  QSettings profile;
  profile.beginGroup("View");
  profile.setValue("SingleWindow", choice.layout == WindowLayout::Single ? "1" : "0");
  profile.setValue("DockWidth", QString::number(choice.dockWidth));
  profile.setValue("CommentHeight", QString::number(choice.commentHeight));
  profile.setValue("AnalysisHeight", QString::number(choice.analysisHeight));
}

}  // namespace tovu
