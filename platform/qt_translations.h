#pragma once

#include <QString>
#include <ostream>

class QTranslator;

namespace tavrin {

// The folder where Qt's own translations are installed.
QString QtTranslationsFolder();

// Makes the widgets that Qt draws itself, the open-file dialog above all, speak
// Simplified Chinese as the window does, in every locale: loads qtbase_zh_CN.qm from
// `folder` into `translator` and installs it on the application, which must exist.
// The translator must outlive every widget that shows its texts. When the file is
// missing or unreadable nothing is installed, Qt keeps its English texts and one line
// on `notices` says so; false then.
bool InstallQtChineseTexts(QTranslator& translator, const QString& folder, std::ostream& notices);

}  // namespace tavrin
