#include "gui/graphics/shown_text.h"

#include <QCoreApplication>

#include "gui/graphics/qt_text.h"

namespace tovu {

QString ShownText(std::string_view cp932) {
  const QString japanese = FromCp932(cp932);
  if (japanese.isEmpty()) return japanese;
  return QCoreApplication::translate(kCoreTextContext, japanese.toUtf8().constData());
}

}  // namespace tovu
