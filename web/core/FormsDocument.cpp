/*
 * Turns the shell's window and form descriptions into one JSON string, built from the inside out.
 * The small writers each give a finished JSON value, and Array and TObject only join such values
 * with commas, so a text must pass through Quoted exactly once and a nested value must not. Form
 * and MainWindow put their parts together from these, and FormsDocument joins the results.
 * PictureFiles walks the same descriptions with the same FileName, which makes its keys match the
 * src values in the JSON.
 */
#include "web/core/FormsDocument.h"

#include "shell/forms/FormList.h"
#include "shell/forms/MainWindowDescription.h"
#include "shell/forms/ProductFacts.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// JSON as text: each function gives one value, written.
std::string Quoted(std::string_view text) {
    // Only what JSON forbids inside a string is escaped. Bytes from 0x80 up pass unchanged, so
    // UTF-8 text stays UTF-8.
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Number(int value) {
    return std::to_string(value);
}

std::string Boolean(bool value) {
    return value ? "true" : "false";
}

std::string Array(const std::vector<std::string>& items) {
    // The items are JSON already and so never empty, which lets an empty out mean that no item
    // came before. Items 1 and 2 give [1,2], and no items give [].
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ",") + item;
    return "[" + out + "]";
}

// An object whose members keep the order they are given in.
class TObject {
public:
    // Writes json as it stands: a string has to come through Text, while numbers, arrays and
    // objects come here. Names are not compared, so a caller gives each one once.
    TObject& Set(std::string_view name, const std::string& json) {
        members_ += (members_.empty() ? "" : ",") + Quoted(name) + ":" + json;
        return *this;
    }
    TObject& Text(std::string_view name, std::string_view text) { return Set(name, Quoted(text)); }
    std::string Json() const { return "{" + members_ + "}"; }

private:
    std::string members_;
};

std::string FileName(std::string_view path) {
    // Only a forward slash parts folders: a/b/c.ico gives c.ico, and a path without a slash is
    // given whole.
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The lines of a text, each ended by "\n" but the last, which may be empty.
std::string Lines(std::string_view text) {
    // There is at least one line: an empty text gives one empty string, and "a\nb\n" gives a, b
    // and an empty string.
    std::vector<std::string> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;
         text.remove_prefix(end + 1))
        lines.push_back(Quoted(text.substr(0, end)));
    lines.push_back(Quoted(text));
    return Array(lines);
}

const char* KindName(TControlKind kind) {
    // Several kinds share a name. There is no default, so a compiler that checks switches over an
    // enum can report a kind left out.
    switch (kind) {
    case TControlKind::Edit:
        return "edit";
    case TControlKind::BitBtn:
    case TControlKind::CloseButton:
    case TControlKind::Button:
        return "button";
    case TControlKind::Label:
        return "label";
    case TControlKind::GroupBox:
    case TControlKind::Panel:
        return "group";
    case TControlKind::PageControl:
        return "tabs";
    case TControlKind::TabSheet:
        return "tab";
    case TControlKind::Memo:
        return "memo";
    case TControlKind::CheckBox:
        return "check";
    case TControlKind::Image:
        return "image";
    }
    return "";
}

// What a control of each kind shows, beside its name and place.
void AddShown(TObject& out, const TControlDescription& c) {
    switch (c.kind) {
    case TControlKind::Edit:
        // An edit without an accessible name of its own takes its caption for one. The first
        // character is read without a test for null, so a description has to give at least an
        // empty string.
        out.Text("label", c.caption)
            .Text("text", c.text)
            .Text("accessibleName", *c.accessibleName != '\0' ? c.accessibleName : c.caption)
            .Set("readOnly", Boolean(false));
        break;
    case TControlKind::BitBtn:
    case TControlKind::CloseButton:
    case TControlKind::Button:
        // A CloseButton is marked as closing whatever its closes flag says; the other two kinds go
        // by the flag.
        out.Text("caption", c.caption)
            .Set("closes", Boolean(c.closes || c.kind == TControlKind::CloseButton))
            .Set("default", Boolean(c.isDefault));
        break;
    case TControlKind::Memo:
        out.Set("lines", Lines(c.text))
            .Text("accessibleName", c.accessibleName)
            .Set("readOnly", Boolean(false));
        break;
    case TControlKind::CheckBox:
        out.Text("caption", c.caption).Set("checked", Boolean(c.checked));
        break;
    case TControlKind::Image:
        out.Text("src", FileName(c.picture))
            .Set("stretch", Boolean(c.stretch))
            .Text("accessibleName", c.accessibleName)
            .Text("accessibleDescription", c.accessibleDescription);
        break;
    case TControlKind::PageControl:
        break;
    default:
        out.Text("caption", c.caption);
    }
}

std::string Control(const TControlDescription& c) {
    TObject out;
    out.Text("kind", KindName(c.kind))
        .Text("name", c.name)
        .Text("parent", c.parent)
        .Set("x", Number(c.rect.x))
        .Set("y", Number(c.rect.y))
        .Set("width", Number(c.rect.width))
        .Set("height", Number(c.rect.height));
    AddShown(out, c);
    return out.Json();
}

std::string Form(const TFormDescription& form) {
    std::vector<std::string> controls;
    for (const TControlDescription& control : form.controls)
        controls.push_back(Control(control));
    std::vector<std::string> tabOrder;
    for (const char* name : form.tabOrder)
        tabOrder.push_back(Quoted(name));
    return TObject()
        .Text("name", form.name)
        .Text("caption", form.caption)
        .Set("width", Number(form.clientWidth))
        .Set("height", Number(form.clientHeight))
        .Set("sizeable", Boolean(form.border == TBorder::Sizeable))
        .Set("tabOrder", Array(tabOrder))
        .Set("controls", Array(controls))
        .Json();
}

std::string Opens(const TMainMenuItem& item) {
    switch (item.action) {
    case TMainMenuItem::Action::Exit:
        return "exit";
    case TMainMenuItem::Action::Help:
        return "help";
    case TMainMenuItem::Action::OpenForm:
        return item.opens;
    case TMainMenuItem::Action::Separator:
        break;
    }
    return "";
}

std::string Menu(const TMainMenuDescription& menu) {
    std::vector<std::string> items;
    for (const TMainMenuItem& item : menu.items) {
        items.push_back(
            TObject()
                .Text("name", item.name)
                .Text("caption", item.caption)
                .Text("shortcut", "")
                .Set("separator", Boolean(item.action == TMainMenuItem::Action::Separator))
                .Text("opens", Opens(item))
                .Json());
    }
    return TObject()
        .Text("name", menu.name)
        .Text("caption", menu.caption)
        .Set("items", Array(items))
        .Json();
}

std::string MainWindow(const TMainWindowDescription& main) {
    std::vector<std::string> menus;
    for (const TMainMenuDescription& menu : main.menus)
        menus.push_back(Menu(menu));
    std::vector<std::string> status;
    for (const TStatusPanel& panel : main.status)
        status.push_back(Quoted(panel.text));
    std::vector<std::string> icons;
    for (const TPicture& icon : main.icons)
        icons.push_back(
            TObject().Text("src", FileName(icon.file)).Set("size", Number(icon.size)).Json());
    // Written out first and then handed to Set, as Text would quote the whole object into one
    // string.
    const std::string memo = TObject()
                                 .Text("name", main.memo)
                                 .Text("accessibleName", main.memoAccessibleName)
                                 .Set("lines", Lines(main.memoText))
                                 .Json();
    return TObject()
        .Text("name", main.name)
        .Text("caption", main.caption)
        .Set("width", Number(main.width))
        .Set("height", Number(main.height))
        .Set("memo", memo)
        .Set("status", Array(status))
        .Set("icons", Array(icons))
        .Set("menus", Array(menus))
        .Json();
}

} // namespace

std::string FormsDocument(const std::string& programName) {
    std::vector<std::string> forms;
    for (const TFormEntry* entry : ListedForms())
        forms.push_back(Form(entry->form));
    return TObject()
               .Text("title", Product::kTitle)
               .Text("program", programName)
               .Set("main", MainWindow(MainWindowDescription()))
               .Set("forms", Array(forms))
               .Json() +
           "\n";
}

std::map<std::string, std::string> PictureFiles() {
    // emplace keeps the first path met for a name, so a picture used on two forms gives one entry,
    // and the icons go ahead of the forms' pictures. Two different pictures need different file
    // names, even when they lie in different folders.
    std::map<std::string, std::string> files;
    for (const TPicture& icon : MainWindowDescription().icons)
        files.emplace(FileName(icon.file), icon.file);
    for (const TFormEntry* entry : ListedForms())
        for (const TControlDescription& control : entry->form.controls)
            if (control.kind == TControlKind::Image)
                files.emplace(FileName(control.picture), control.picture);
    return files;
}
