#include "shell/ui/cyan_dusk_style.h"

namespace ww {

QString CyanDuskStyleSheet() {
    return QStringLiteral(R"(
QMainWindow, QDialog { background: #0f4c5c; }
QMenuBar { background: #126e82; color: white; }
QMenuBar::item:selected { background: #1a8fa6; }
QMenuBar::item:disabled { color: #7fb2bd; }
QMenu { background: #eef7f9; color: #0b2f38; border: 1px solid #0f4c5c; }
QMenu::item:selected { background: #1a8fa6; color: white; }
QMenu::item:disabled { color: #8aa3a9; }
QToolBar { background: #126e82; border: none; spacing: 2px; }
QToolButton { color: white; padding: 2px 0px; border: 1px solid transparent; font-size: 8pt; }
QToolButton:hover { border: 1px solid #bfe9f2; background: #1a8fa6; }
QToolButton:disabled { color: #7fb2bd; }
QToolButton#NavigatorButton { background: #e3f3f6; border: 1px solid #5fb6c7; padding: 0px; }
QToolButton#NavigatorButton:hover { background: #c9ecf3; }
QToolButton#NavigatorButton:disabled { background: #9fbcc3; border-color: #7fa4ad; }
QStatusBar { background: #126e82; color: white; }
QStatusBar QLabel { color: white; }
QLabel { color: white; }
QGroupBox { color: white; border: 1px solid #5fb6c7; margin-top: 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 6px; }
QLineEdit, QComboBox, QListWidget, QTextBrowser, QPlainTextEdit {
    background: #fbfdfd; color: #0b2f38; border: 1px solid #5fb6c7;
    selection-background-color: #1a8fa6; }
QLineEdit:focus, QComboBox:focus { border: 2px solid #00bcd4; }
QLineEdit:disabled, QLineEdit:read-only { background: #dde9ec; }
QCheckBox, QRadioButton { color: white; }
QCheckBox::indicator { width: 11px; height: 11px; background: #fbfdfd; border: 1px solid #5fb6c7; }
QCheckBox::indicator:checked { background: #0b2f38; border: 3px solid #fbfdfd; width: 7px; height: 7px; }
QCheckBox::indicator:disabled { background: #dde9ec; }
QCheckBox::indicator:checked:disabled { background: #5d7a80; border-color: #dde9ec; }
QRadioButton::indicator { width: 11px; height: 11px; border-radius: 6px; background: #fbfdfd;
    border: 1px solid #5fb6c7; }
QRadioButton::indicator:checked { background: #0b2f38; border: 3px solid #fbfdfd; width: 7px;
    height: 7px; }
QRadioButton::indicator:disabled { background: #dde9ec; }
QRadioButton::indicator:checked:disabled { background: #5d7a80; border-color: #dde9ec; }
QPushButton { background: #e3f3f6; color: #0b2f38; border: 1px solid #5fb6c7; padding: 4px 12px; }
QPushButton:hover { background: #c9ecf3; }
QPushButton:disabled { background: #9fbcc3; color: #5d7a80; border-color: #7fa4ad; }
QPushButton:default { border: 2px solid #00bcd4; }
QScrollArea, #TaskListContent, QScrollArea #Page { background: #0f4c5c; border: none; }
#TaskHeading { font-size: 13pt; font-weight: bold; color: #bfe9f2; }
#MessagePanel QLabel { font-size: 11pt; }
#WelcomeWindow { background: #0f4c5c; border: 3px solid #5fb6c7; }
#WelcomeTitle { font-size: 24pt; font-weight: bold; }
#WelcomeVersion { color: #bfe9f2; }
QMessageBox { background: #eef7f9; }
QMessageBox QLabel { color: #0b2f38; }
)");
}

}  // namespace ww
