/*
 * Checks that a failed GBK conversion is reported in a critical message box and on the given
 * stream, and that the result is nonzero.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <sstream>

#include "app/program.h"
#include "gui/gui_support.h"

namespace tavrin {
namespace {

TEST(MissingGbkConverter, TheProgramSaysSoInABoxAndOnStderrAndFails) {
  Text shown;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Set up before the call, since the modal box holds the call until it is accepted.
  gui_testing::ModalDriver<QMessageBox> driver([&](QMessageBox& box) {
    shown = box.text().toStdString();
    icon = box.icon();
    box.accept();
  });
  std::ostringstream err;
  EXPECT_NE(ReportMissingGbkConversion(err), 0);
  ASSERT_TRUE(driver.ran());
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_NE(shown.find("无法进行 GBK 编码转换"), Text::npos) << shown;
  EXPECT_NE(shown.find("GBK conversion is unavailable"), Text::npos) << shown;
  EXPECT_NE(err.str().find("GBK conversion is unavailable"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace tavrin
