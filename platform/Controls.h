#pragma once
// The controls the windows are built from. Where Qt's widget already behaves as the
// window needs, the name is an alias; TLabeledEdit, TBitBtn, TMemo, TImage and TForm add
// what Qt lacks.

#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/LabeledEdit.h"
#include "platform/Memo.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

using TButton = QPushButton;
using TCheckBox = QCheckBox;
using TGroupBox = QGroupBox;
using TLabel = QLabel;
using TMainMenu = QMenuBar;
using TMenu = QMenu;       // a menu of the menu bar
using TMenuItem = QAction; // a command of a menu
using TPageControl = QTabWidget;
using TPanel = QFrame;
using TStatusBar = QStatusBar;
using TTabSheet = QWidget;
