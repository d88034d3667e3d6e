#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavrin {
namespace {

constexpr char kQtChineseTexts[] = "qtbase_zh_CN.qm";

}  // namespace

QString QtTranslationsFolder() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallQtChineseTexts(QTranslator& translator, const QString& folder, std::ostream& notices) {
  const QString path = QDir(folder).filePath(kQtChineseTexts);
  // Without this file QTranslator would try ever shorter names (qtbase_zh.qm,
  // qtbase.qm, ...) and could take another language's texts in its place.
  if (QFileInfo(path).isFile() && translator.load(path) &&
      QCoreApplication::installTranslator(&translator)) {
    return true;
  }
  notices << "tavrin: " << path.toStdString()
          << " could not be loaded; Qt's dialogs keep their English texts\n";
  return false;
}

}  // namespace tavrin
