// Random input in-process: seeded random keys, typed texts, clipboard contents and clicks
// sent with QTest to each form offscreen (and to the main window's memo), with the
// program's promises checked after every event:
//   - a command that ends in the error box leaves every one-line edit of its form as it
//     was just before the event;
//   - the form's caption and the main window's title never change;
//   - a paste or typed text into an edit with nothing selected keeps the whole text.
// A crash or a sanitizer report ends the process: the seed printed before the run replays
// it, and a replayed seed prints each event before sending it.
//
//   VELQORN_RANDOM_INPUT_SEED=n    plays that seed only (and prints every event)
//   VELQORN_RANDOM_INPUT_EVENTS=n  events per seed

#include "cone/UFrmCaLcV.h"
#include "lattice/UFrmCalcCube.h"
#include "mechanics/UFrm2Ball.h"
#include "mechanics/UFrmCalcMVEv.h"
#include "particle4d/UFrmCalc4DNums.h"
#include "platform/Application.h"
#include "shell/Startup.h"
#include "shell/UAboutBox.h"
#include "shell/UFrmMain.h"
#include "tests/support/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---- the events ------------------------------------------------------------------------

struct Key : NamedKey {
    char ascii; // the character the key types, 0 for none
};

// Keys that type a character of a number, or a separator.
const Key kPrintableKeys[] = {
    {"0", Qt::Key_0, {}, '0'},
    {"1", Qt::Key_1, {}, '1'},
    {"2", Qt::Key_2, {}, '2'},
    {"3", Qt::Key_3, {}, '3'},
    {"4", Qt::Key_4, {}, '4'},
    {"5", Qt::Key_5, {}, '5'},
    {"6", Qt::Key_6, {}, '6'},
    {"7", Qt::Key_7, {}, '7'},
    {"8", Qt::Key_8, {}, '8'},
    {"9", Qt::Key_9, {}, '9'},
    {"+", Qt::Key_Plus, {}, '+'},
    {"-", Qt::Key_Minus, {}, '-'},
    {"E", Qt::Key_E, Qt::ShiftModifier, 'E'},
    {"e", Qt::Key_E, {}, 'e'},
    {".", Qt::Key_Period, {}, '.'},
    {",", Qt::Key_Comma, {}, ','},
    {"Space", Qt::Key_Space, {}, ' '},
};

const Key kEditingKeys[] = {
    {"Tab", Qt::Key_Tab, {}, 0},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 0},
    {"Return", Qt::Key_Return, {}, 0},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0},
    {"Escape", Qt::Key_Escape, {}, 0},
    {"Left", Qt::Key_Left, {}, 0},
    {"Right", Qt::Key_Right, {}, 0},
    {"Up", Qt::Key_Up, {}, 0},
    {"Down", Qt::Key_Down, {}, 0},
    {"Home", Qt::Key_Home, {}, 0},
    {"End", Qt::Key_End, {}, 0},
    {"Backspace", Qt::Key_Backspace, {}, 0},
    {"Delete", Qt::Key_Delete, {}, 0},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, 0},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, 0},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, 0},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, 0},
};

struct Text {
    const char* name;
    QString text;
};

// Typed texts: those on the keyboard key by key, the others through the input method.
const std::vector<Text> kTypedTexts = {
    {"1E4933", "1E4933"},
    {"-0", "-0"},
    {"NAN", "NAN"},
    {"INF", "INF"},
    {"-1", "-1"},
    {"2.5", "2.5"},
    {"1e-4951", "1e-4951"},
    {"0x10", "0x10"},
    {"1,5", "1,5"},
    {"' 3 '", " 3 "},
    {"1E", "1E"},
    {"20 nines", "99999999999999999999"},
    {"-.5", "-.5"},
    {"+7", "+7"},
    {"40000 digits", QString(40000, QChar('7'))},
    {"NUL", QString::fromUtf16(u"1\u00002", 3)},
    {"right-to-left marks", QString::fromUtf16(u"\u200f12\u202e3\u200e")},
    {"Chinese", QString::fromUtf16(u"计算区１２")},
};

// What the clipboard is made to hold: a text, raw bytes offered as plain text (invalid
// UTF-8, a NUL), or nothing at all.
struct Offer {
    const char* name;
    void (*fill)(QClipboard*);
};

void OfferBytes(QClipboard* clipboard, const QByteArray& bytes) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), bytes);
    clipboard->setMimeData(data);
}

const Offer kOffers[] = {
    {"long number", [](QClipboard* c) { c->setText("5" + QString(39996, ' ') + "abc"); }},
    {"40000 digits", [](QClipboard* c) { c->setText(QString(40000, QChar('7'))); }},
    {"invalid UTF-8",
     [](QClipboard* c) {
         OfferBytes(c, QByteArray("1\xff\xfe"
                                  "2\xc3(",
                                  6));
     }},
    {"NUL bytes",
     [](QClipboard* c) {
         OfferBytes(c, QByteArray("1\0"
                                  "2",
                                  3));
     }},
    {"right-to-left marks",
     [](QClipboard* c) { c->setText(QString::fromUtf16(u"\u200f12\u202e3\u200e")); }},
    {"1E4933", [](QClipboard* c) { c->setText("1E4933"); }},
    {"-0", [](QClipboard* c) { c->setText("-0"); }},
    {"NAN", [](QClipboard* c) { c->setText("NAN"); }},
    {"INF", [](QClipboard* c) { c->setText("INF"); }},
    {"lines", [](QClipboard* c) { c->setText("1\n2\r\n3\t4"); }},
    {"Chinese", [](QClipboard* c) { c->setText(QString::fromUtf16(u"计算区１２")); }},
    {"empty clipboard", [](QClipboard* c) { c->clear(); }},
    {"no format", [](QClipboard* c) { c->setMimeData(new QMimeData); }},
};

enum class Kind { PrintableKey, EditingKey, PasteKey, Type, Offer, Click };

// One event: its kind, a row of that kind's table, and for a click the fraction that
// picks the control among those showing when it is sent.
struct Event {
    Kind kind;
    std::size_t row = 0;
    double pick = 0;
};

template <class Table> std::size_t RowsOf(const Table& table) {
    return std::size(table);
}

// The same numbers from the same seed on every machine: the standard distributions are
// left to each library, so the draws are made here from the engine's raw output.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : engine_(seed) {}
    double Fraction() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    std::size_t Below(std::size_t count) {
        return static_cast<std::size_t>(Fraction() * static_cast<double>(count));
    }

private:
    std::mt19937_64 engine_;
};

Event RandomEvent(Chance& chance) {
    const double roll = chance.Fraction();
    if (roll < 0.30)
        return {Kind::PrintableKey, chance.Below(RowsOf(kPrintableKeys))};
    if (roll < 0.55)
        return {Kind::EditingKey, chance.Below(RowsOf(kEditingKeys))};
    if (roll < 0.63)
        return {Kind::PasteKey, chance.Below(RowsOf(kPasteKeys))};
    if (roll < 0.71)
        return {Kind::Type, chance.Below(kTypedTexts.size())};
    if (roll < 0.80)
        return {Kind::Offer, chance.Below(RowsOf(kOffers))};
    return {Kind::Click, 0, chance.Fraction()};
}

std::vector<Event> EventsOf(std::uint64_t seed, int count) {
    Chance chance(seed);
    std::vector<Event> events;
    for (int i = 0; i < count; ++i)
        events.push_back(RandomEvent(chance));
    return events;
}

std::string Describe(const Event& event) {
    switch (event.kind) {
    case Kind::PrintableKey:
        return std::string("key ") + kPrintableKeys[event.row].name;
    case Kind::EditingKey:
        return std::string("key ") + kEditingKeys[event.row].name;
    case Kind::PasteKey:
        return std::string("key ") + kPasteKeys[event.row].name;
    case Kind::Type:
        return std::string("type ") + kTypedTexts[event.row].name;
    case Kind::Offer:
        return std::string("clipboard: ") + kOffers[event.row].name;
    case Kind::Click:
        return "click control " + std::to_string(event.pick);
    }
    return "?";
}

std::string DescribeAll(const std::vector<Event>& events) {
    std::ostringstream out;
    for (std::size_t i = 0; i < events.size(); ++i)
        out << "  " << i << ": " << Describe(events[i]) << "\n";
    return out.str();
}

// ---- the targets -----------------------------------------------------------------------

// A window the events go to. The memo row sends every event to the main window's memo, so
// that no event reaches the menu (whose commands would run a form modally). It plays fewer
// events per seed: once a pasted 40,000-character line stands in the memo, every keystroke
// lays that line out again (50 to 250 ms here), where a one-line edit takes well under one.
struct Target {
    const char* name;
    QWidget* (*window)();
    bool memoOnly;
    int eventsPerSeed;
    friend void PrintTo(const Target& row, std::ostream* out) { *out << row.name; }
};

const Target kTargets[] = {
    {"Cone", []() -> QWidget* { return FrmCalcV; }, false, 150},
    {"Particles", []() -> QWidget* { return FrmCalc4DNums; }, false, 150},
    {"Lattice", []() -> QWidget* { return FrmCalcCube; }, false, 150},
    {"TwoBalls", []() -> QWidget* { return Frm2Ball; }, false, 150},
    {"Momentum", []() -> QWidget* { return FrmCalcMVEv; }, false, 150},
    {"AboutBox", []() -> QWidget* { return AboutBox; }, false, 150},
    {"MainMemo", []() -> QWidget* { return FrmMain; }, true, 40},
};

// ---- one run ---------------------------------------------------------------------------

struct Finding {
    std::string kind; // what a shrunk list of events must find again
    std::string detail;
    std::size_t event = 0; // the index of the event after which it was found
};

bool IsEditable(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return !edit->isReadOnly();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return !memo->isReadOnly();
    return false;
}

bool HasSelection(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->hasSelectedText();
    return static_cast<const QPlainTextEdit*>(widget)->textCursor().hasSelection();
}

// What a text becomes in the widget: the memo turns every kind of line break into one.
QString AsStoredIn(const QWidget* widget, QString text) {
    if (qobject_cast<const QLineEdit*>(widget))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    text.replace(QChar::ParagraphSeparator, QChar('\n'));
    text.replace(QChar::LineSeparator, QChar('\n'));
    return text;
}

QString Shorten(const QString& text) {
    QString shown = text.size() > 60
                        ? text.left(40) + QStringLiteral("...(%1 characters)").arg(text.size())
                        : text;
    return shown.replace(QChar(0), QStringLiteral("\\0"));
}

std::string Quote(const QString& text) {
    return '"' + Shorten(text).toStdString() + '"';
}

// Plays a list of events into one target of a freshly started program.
class Player {
public:
    Player(const Target& target, MessageBoxRecorder& boxes, bool trace)
        : target_(target), boxes_(boxes), trace_(trace) {}

    std::optional<Finding> Play(const std::vector<Event>& events) {
        Restart();
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (trace_)
                std::cout << "  " << i << ": " << Describe(events[i]) << std::endl;
            if (std::optional<Finding> finding = Step(events[i])) {
                finding->event = i;
                return finding;
            }
        }
        return std::nullopt;
    }

private:
    QWidget* Window() const { return target_.window(); }

    void Restart() {
        ShutdownProgram();
        InitializeProgram();
        boxes_.Clear();
        QGuiApplication::clipboard()->clear();
        mainTitle_ = FrmMain->windowTitle();
        caption_ = Window()->windowTitle();
        Open();
    }

    // Shown non-modally, so that the test keeps its own loop; a form closed by Escape or
    // its close button is shown again, as the menu would.
    void Open() {
        QWidget* window = Window();
        window->show();
        window->activateWindow();
        if (target_.memoOnly)
            FrmMain->Memo->setFocus();
        QCoreApplication::processEvents();
    }

    // Where keys go: the control with the focus in the window.
    QWidget* KeyTarget() const {
        if (target_.memoOnly)
            return FrmMain->Memo;
        QWidget* focus = Window()->focusWidget();
        return focus != nullptr && focus->isVisible() ? focus : Window();
    }

    std::vector<QWidget*> Clickable() const {
        if (target_.memoOnly)
            return {FrmMain->Memo};
        std::vector<QWidget*> controls;
        for (QWidget* child : Window()->findChildren<QWidget*>()) {
            const bool kind = qobject_cast<QAbstractButton*>(child) ||
                              qobject_cast<QLineEdit*>(child) ||
                              qobject_cast<QPlainTextEdit*>(child);
            if (kind && child->isVisible() && child->isEnabled())
                controls.push_back(child);
        }
        return controls;
    }

    std::map<QLineEdit*, QString> EditTexts() const {
        std::map<QLineEdit*, QString> texts;
        for (QLineEdit* edit : Window()->findChildren<QLineEdit*>())
            texts[edit] = edit->text();
        return texts;
    }

    static void SendKey(QWidget* to, const Key& key) {
        if (key.ascii != 0)
            QTest::keyClick(to, key.ascii, key.modifiers);
        else
            QTest::keyClick(to, key.key, key.modifiers);
    }

    static void TypeText(QWidget* to, const QString& text) {
        const bool onTheKeyboard = std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 32 && c.unicode() < 127;
        });
        if (onTheKeyboard && text.size() < 100) {
            QTest::keyClicks(to, text);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(to, &commit);
    }

    void Send(const Event& event) {
        switch (event.kind) {
        case Kind::PrintableKey:
            SendKey(KeyTarget(), kPrintableKeys[event.row]);
            break;
        case Kind::EditingKey:
            SendKey(KeyTarget(), kEditingKeys[event.row]);
            break;
        case Kind::PasteKey:
            SendKey(KeyTarget(), Key{kPasteKeys[event.row], 0});
            break;
        case Kind::Type:
            TypeText(KeyTarget(), kTypedTexts[event.row].text);
            break;
        case Kind::Offer:
            kOffers[event.row].fill(QGuiApplication::clipboard());
            break;
        case Kind::Click: {
            const std::vector<QWidget*> controls = Clickable();
            if (!controls.empty()) {
                const auto index = std::min(controls.size() - 1,
                                            static_cast<std::size_t>(event.pick * controls.size()));
                QTest::mouseClick(controls[index], Qt::LeftButton);
            }
            break;
        }
        }
        QCoreApplication::processEvents();
    }

    // The text an edit must hold whole after the event: the clipboard's for a paste, the
    // typed text, into an editable control with nothing selected.
    std::optional<QString> ExpectedWhole(const Event& event, const QWidget* to) const {
        if (!IsEditable(to) || HasSelection(to))
            return std::nullopt;
        if (event.kind == Kind::PasteKey) {
            const QString text = QGuiApplication::clipboard()->text();
            return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
        }
        if (event.kind == Kind::Type)
            return kTypedTexts[event.row].text;
        return std::nullopt;
    }

    std::optional<Finding> Step(const Event& event) {
        const std::map<QLineEdit*, QString> before = EditTexts();
        const std::size_t boxesBefore = boxes_.Boxes().size();
        QWidget* keyTarget = KeyTarget();
        const std::optional<QString> whole = ExpectedWhole(event, keyTarget);

        Send(event);

        if (Window()->windowTitle() != caption_)
            return Finding{"caption", "the form's caption reads " + Quote(Window()->windowTitle()) +
                                          ", it read " + Quote(caption_)};
        if (FrmMain->windowTitle() != mainTitle_)
            return Finding{"title", "the main window's title reads " +
                                        Quote(FrmMain->windowTitle()) + ", it read " +
                                        Quote(mainTitle_)};
        if (std::optional<Finding> finding = CheckErrorBox(before, boxesBefore))
            return finding;
        if (whole &&
            !AsStoredIn(keyTarget, TextOf(keyTarget)).contains(AsStoredIn(keyTarget, *whole)))
            return Finding{"truncated", keyTarget->objectName().toStdString() + " reads " +
                                            Quote(TextOf(keyTarget)) + ", which lacks " +
                                            Quote(*whole)};
        if (!Window()->isVisible())
            Open();
        return std::nullopt;
    }

    std::optional<Finding> CheckErrorBox(const std::map<QLineEdit*, QString>& before,
                                         std::size_t boxesBefore) const {
        const std::vector<RecordedBox>& boxes = boxes_.Boxes();
        bool errorBox = false;
        for (std::size_t i = boxesBefore; i < boxes.size(); ++i)
            errorBox = errorBox ||
                       (boxes[i].caption == mainTitle_ && boxes[i].icon == QMessageBox::Critical);
        if (!errorBox)
            return std::nullopt;
        std::string changed;
        for (const auto& [edit, text] : EditTexts())
            if (before.at(edit) != text)
                changed += " " + edit->objectName().toStdString() + ": " + Quote(before.at(edit)) +
                           " -> " + Quote(text) + ";";
        if (changed.empty())
            return std::nullopt;
        return Finding{"edits changed by a failed command",
                       "error box " + Quote(boxes.back().text) + ", and" + changed};
    }

    const Target& target_;
    MessageBoxRecorder& boxes_;
    bool trace_;
    QString mainTitle_;
    QString caption_;
};

// ---- shrinking -------------------------------------------------------------------------

// A shorter list that still finds the same kind of fault (delta debugging: drop chunks,
// then single events), within a bounded number of replays.
std::vector<Event> Shrink(Player& player, std::vector<Event> events, const std::string& kind) {
    int replays = 300;
    std::size_t chunks = 2;
    while (events.size() > 1 && replays > 0) {
        const std::size_t size = std::max<std::size_t>(1, events.size() / chunks);
        bool reduced = false;
        for (std::size_t start = 0; start < events.size() && replays > 0; start += size) {
            std::vector<Event> candidate(events.begin(), events.begin() + start);
            candidate.insert(candidate.end(),
                             events.begin() + std::min(events.size(), start + size), events.end());
            if (candidate.empty())
                continue;
            --replays;
            const std::optional<Finding> finding = player.Play(candidate);
            if (finding && finding->kind == kind) {
                candidate.resize(finding->event + 1);
                events = candidate;
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (size == 1)
                break;
            chunks = std::min(events.size(), chunks * 2);
        }
    }
    return events;
}

// ---- the seeds and the rate ------------------------------------------------------------

std::optional<long long> EnvironmentNumber(const char* name) {
    bool ok = false;
    const long long value = qEnvironmentVariableIntValue(name, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Fewer where every instruction is emulated (the arm64 build runs under qemu-user).
#ifndef VELQORN_RANDOM_INPUT_SEEDS
#define VELQORN_RANDOM_INPUT_SEEDS 12
#endif

std::vector<std::uint64_t> Seeds() {
    if (const std::optional<long long> seed = EnvironmentNumber("VELQORN_RANDOM_INPUT_SEED"))
        return {static_cast<std::uint64_t>(*seed)};
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t seed = 1; seed <= VELQORN_RANDOM_INPUT_SEEDS; ++seed)
        seeds.push_back(seed);
    return seeds;
}

int EventsPerSeed(const Target& target) {
    const std::optional<long long> count = EnvironmentNumber("VELQORN_RANDOM_INPUT_EVENTS");
    return count && *count > 0 ? static_cast<int>(*count) : target.eventsPerSeed;
}

// Events sent and the time they took, over every target: printed at the end.
struct Rate {
    long long events = 0;
    double seconds = 0;
};
Rate totalRate;

class RateReport : public ::testing::Environment {
public:
    void TearDown() override {
        if (totalRate.seconds > 0)
            std::cout << "[ random   ] all targets: " << totalRate.events << " events in "
                      << totalRate.seconds << " s, "
                      << static_cast<long long>(totalRate.events / totalRate.seconds)
                      << " events per second" << std::endl;
    }
};
[[maybe_unused]] ::testing::Environment* const kRateReport =
    ::testing::AddGlobalTestEnvironment(new RateReport);

// ---- the test --------------------------------------------------------------------------

class RandomInputTest : public ProgramTest, public ::testing::WithParamInterface<Target> {};

TEST_P(RandomInputTest, KeepsEveryPromiseAfterEveryEvent) {
    const Target& target = GetParam();
    const bool replaying = EnvironmentNumber("VELQORN_RANDOM_INPUT_SEED").has_value();
    const int count = EventsPerSeed(target);
    Player player(target, boxes, replaying);
    Rate rate;
    for (const std::uint64_t seed : Seeds()) {
        std::cout << "[ random   ] " << target.name << " seed " << seed << ", " << count
                  << " events" << std::endl;
        const std::vector<Event> events = EventsOf(seed, count);
        QElapsedTimer clock;
        clock.start();
        const std::optional<Finding> finding = player.Play(events);
        rate.seconds += clock.nsecsElapsed() / 1e9;
        rate.events += finding ? static_cast<long long>(finding->event + 1) : count;
        if (!finding)
            continue;
        const std::vector<Event> played(events.begin(), events.begin() + finding->event + 1);
        Player quiet(target, boxes, false);
        const std::vector<Event> shrunk = Shrink(quiet, played, finding->kind);
        ADD_FAILURE() << target.name << ", seed " << seed << ": " << finding->kind
                      << " after event " << finding->event << ": " << finding->detail
                      << "\nreplay: VELQORN_RANDOM_INPUT_SEED=" << seed
                      << " shell_tests --gtest_filter='*" << target.name << "'"
                      << "\nthe events up to it:\n"
                      << DescribeAll(played) << "shrunk to " << shrunk.size() << " events:\n"
                      << DescribeAll(shrunk);
    }
    totalRate.events += rate.events;
    totalRate.seconds += rate.seconds;
    std::cout << "[ random   ] " << target.name << ": " << rate.events << " events in "
              << rate.seconds << " s, "
              << static_cast<long long>(rate.events / std::max(rate.seconds, 1e-9))
              << " events per second" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Forms, RandomInputTest, ::testing::ValuesIn(kTargets), NameOfRow());

} // namespace
