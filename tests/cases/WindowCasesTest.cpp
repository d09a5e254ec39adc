// The shared window cases replayed on the desktop's real windows, as a user works them:
// each case opens its form modally on a freshly started program, types its texts, sets its
// check boxes and presses its buttons, step by step; then every edit of the form, the memo,
// the clipboard and the message boxes (or none) must be as the case expects.

#include "platform/Application.h"
#include "platform/Form.h"
#include "tests/support/DialogTestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>
#include <vector>

namespace {

struct WindowCase {
    std::string name;
    // The whole case as read from the file, or a lone "unreadable" key that holds the reason.
    QJsonObject json;
    // GoogleTest prints a parameter through this function; without it a failing case would be
    // described by its raw bytes.
    friend void PrintTo(const WindowCase& row, std::ostream* out) { *out << row.name; }
};

// A case that fails with the reason the file could not be read.
WindowCase Unreadable(const QString& reason) {
    return {"window_cases_json_is_readable", QJsonObject{{QStringLiteral("unreadable"), reason}}};
}

// Runs while GoogleTest registers the tests, when no test is there to fail, so a missing or
// malformed file comes back as a single case that carries the reason into the test body.
std::vector<WindowCase> LoadCases() {
    QFile file(QStringLiteral(":/cases/window-cases.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {Unreadable(QStringLiteral("cannot open window-cases.json"))};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A failed parse leaves a null document, so this check covers malformed JSON as well as a root
    // that is not an array.
    if (!document.isArray())
        return {Unreadable(error.errorString() + QStringLiteral(" at offset ") +
                           QString::number(error.offset))};
    std::vector<WindowCase> cases;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject json = value.toObject();
        cases.push_back({json[QStringLiteral("name")].toString().toStdString(), json});
    }
    return cases;
}

// GoogleTest's name of a case: its own name with every other character than a letter or a
// digit made "_".
struct CaseTestName {
    // A run of other characters gives one "_", with none left at either end: "a - b!" becomes
    // "a_b". GoogleTest accepts only letters, digits and underscores here and wants the names
    // distinct, so two cases whose names differ only in punctuation would collide.
    std::string operator()(const ::testing::TestParamInfo<WindowCase>& info) const {
        std::string name;
        for (const char c : info.param.name) {
            const bool plain =
                (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (plain)
                name += c;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
        while (!name.empty() && name.back() == '_')
            name.pop_back();
        return name;
    }
};

// What no command but the copy writes: the clipboard holds it before every case.
const QString kClipboardBefore = QStringLiteral("held before the case");

class WindowCaseTest : public ProgramTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    // Gives null when no form has the name and also when the window that has it is not a TForm;
    // the test stops on null.
    TForm* Form(const QString& name) const {
        for (QWidget* window : Application->Forms()) {
            if (window->objectName() == name)
                return qobject_cast<TForm*>(window);
        }
        return nullptr;
    }

    // A missing control is a non-fatal failure: the caller has to check for null, and the rest of
    // the step still runs.
    template <class Control> Control* Named(const TForm& form, const QString& name) const {
        auto* control = form.findChild<Control*>(name);
        if (control == nullptr)
            ADD_FAILURE() << form.objectName().toStdString() << " has no " << name.toStdString();
        return control;
    }

    // One step: the texts typed, the check boxes set, the button pressed.
    void Work(const TForm& form, const QJsonObject& step) const {
        // A step without "type" gives an empty object and the loop does nothing. QJsonObject goes
        // through its keys in sorted order, so the texts are typed in that order and not in the
        // order of the file.
        const QJsonObject typed = step[QStringLiteral("type")].toObject();
        for (auto text = typed.begin(); text != typed.end(); ++text) {
            if (auto* edit = Named<QLineEdit>(form, text.key()))
                TypeInto(edit, text.value().toString());
        }
        const QJsonObject checks = step[QStringLiteral("check")].toObject();
        for (auto check = checks.begin(); check != checks.end(); ++check) {
            auto* box = Named<QCheckBox>(form, check.key());
            // A click toggles the box, so it is pressed only when its state differs from the
            // wanted one.
            if (box != nullptr && box->isChecked() != check.value().toBool())
                Click(box);
        }
        // The press comes last, so the command finds the texts and check boxes of its step in
        // place.
        if (auto* button = Named<QAbstractButton>(form, step[QStringLiteral("press")].toString()))
            Click(button);
    }

    // The case lists every edit of the form, and each holds the text expected.
    static void ExpectEdits(const TForm& form, const QJsonObject& expected) {
        // The names found on the form, kept for the second half of the check: the first loop
        // catches edits the case forgot, the last one names that the form does not have.
        QStringList edits;
        for (const QLineEdit* edit : form.findChildren<const QLineEdit*>()) {
            // Line edits that Qt makes inside its own widgets, such as the one in a spin box, have
            // a "qt_" name or none and are not for the case to list.
            if (edit->objectName().isEmpty() ||
                edit->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            edits << edit->objectName();
            EXPECT_TRUE(expected.contains(edit->objectName()))
                << "the case does not say what " << edit->objectName().toStdString() << " holds";
            // A missing key would read as an empty text and add a second, misleading failure to
            // the one just reported.
            if (expected.contains(edit->objectName())) {
                EXPECT_EQ(edit->text(), expected[edit->objectName()].toString())
                    << "in " << edit->objectName().toStdString();
            }
        }
        for (const QString& name : expected.keys())
            EXPECT_TRUE(edits.contains(name)) << "the form has no edit " << name.toStdString();
    }

    static void ExpectMemo(const TForm& form, const QJsonObject& expected) {
        const bool saysMemo = expected.contains(QStringLiteral("memo")) ||
                              expected.contains(QStringLiteral("memoLineCount")) ||
                              expected.contains(QStringLiteral("memoLines"));
        // A case that says nothing about a memo passes here, whether or not the form has one.
        if (!saysMemo)
            return;
        const auto* memo = form.findChild<const QPlainTextEdit*>();
        // A failed ASSERT leaves this function but not the test, so the checks after ExpectMemo
        // still run.
        ASSERT_NE(memo, nullptr) << "the form has no memo";
        // Splitting an empty text gives one empty line, so an empty memo counts as one line, and a
        // line break at the very end counts as one more.
        const QStringList lines = memo->toPlainText().split(u'\n');
        if (expected.contains(QStringLiteral("memo"))) {
            QStringList whole;
            for (const QJsonValue& line : expected[QStringLiteral("memo")].toArray())
                whole << line.toString();
            EXPECT_EQ(lines, whole);
        }
        if (expected.contains(QStringLiteral("memoLineCount"))) {
            EXPECT_EQ(lines.size(), expected[QStringLiteral("memoLineCount")].toInt());
        }
        // Picks out single lines by their zero-based number, which JSON has to write as a text
        // key: {"0": "first"} checks the first line.
        const QJsonObject some = expected[QStringLiteral("memoLines")].toObject();
        for (auto line = some.begin(); line != some.end(); ++line) {
            const qsizetype index = line.key().toInt();
            // Stops before the list is indexed past its end.
            ASSERT_LT(index, lines.size()) << "the memo has no line " << index;
            EXPECT_EQ(lines[index], line.value().toString()) << "line " << index << " of the memo";
        }
    }

    // The one box of "box", or every box of "boxes" in order, or none; a caption is
    // checked where the case gives one.
    void ExpectBoxes(const QJsonObject& expected) const {
        // With neither key the array stays empty, which demands that no box was shown; "box" takes
        // precedence when both are given.
        QJsonArray wanted = expected[QStringLiteral("boxes")].toArray();
        if (expected.contains(QStringLiteral("box")))
            wanted = {expected[QStringLiteral("box")]};
        const std::vector<RecordedBox>& shown = boxes.Boxes();
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(wanted.size())) << "the boxes shown";
        // A wrong count has been reported but does not stop the test, so the loop ends with the
        // shorter list and still compares the boxes both have.
        for (qsizetype i = 0; i < wanted.size() && i < static_cast<qsizetype>(shown.size()); ++i) {
            const QJsonObject box = wanted[i].toObject();
            const RecordedBox& seen = shown[static_cast<std::size_t>(i)];
            EXPECT_EQ(seen.text, box[QStringLiteral("text")].toString()) << "box " << i;
            if (box.contains(QStringLiteral("caption")))
                EXPECT_EQ(seen.caption, box[QStringLiteral("caption")].toString()) << "box " << i;
        }
    }

    static void ExpectClipboard(const QJsonObject& expected) {
        const QString clipboard = QGuiApplication::clipboard()->text();
        if (expected.contains(QStringLiteral("clipboard"))) {
            EXPECT_EQ(clipboard, expected[QStringLiteral("clipboard")].toString());
        } else {
            EXPECT_EQ(clipboard, kClipboardBefore) << "a command wrote to the clipboard";
        }
    }
};

TEST_P(WindowCaseTest, EndsAsTheCaseSays) {
    SCOPED_TRACE(GetParam().name);
    const QJsonObject& json = GetParam().json;
    ASSERT_FALSE(json.contains(QStringLiteral("unreadable")))
        << json[QStringLiteral("unreadable")].toString().toStdString();
    TForm* form = Form(json[QStringLiteral("form")].toString());
    ASSERT_NE(form, nullptr) << "no form " << json[QStringLiteral("form")].toString().toStdString();
    // A case with one press carries "type", "check" and "press" at its own top level, so the case
    // object itself serves as the only step.
    const QJsonArray steps = json.contains(QStringLiteral("presses"))
                                 ? json[QStringLiteral("presses")].toArray()
                                 : QJsonArray{json};
    const QJsonObject expected = json[QStringLiteral("expect")].toObject();

    // Set before the form is shown, so that any later write by a command replaces it and
    // ExpectClipboard can tell.
    QGuiApplication::clipboard()->setText(kClipboardBefore);
    // The edits, the memo and the visibility are checked while the form is still up; the clipboard
    // and the recorded boxes can wait until it has closed.
    WhileShown(form, [&] {
        for (const QJsonValue& step : steps)
            Work(*form, step.toObject());
        ExpectEdits(*form, expected[QStringLiteral("edits")].toObject());
        ExpectMemo(*form, expected);
        EXPECT_TRUE(form->isVisible()) << "the form closed";
    });
    ExpectClipboard(expected);
    ExpectBoxes(expected);
}

INSTANTIATE_TEST_SUITE_P(Shared, WindowCaseTest, ::testing::ValuesIn(LoadCases()), CaseTestName());

} // namespace
