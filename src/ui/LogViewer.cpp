/*
 * Collects log lines in one process-wide buffer and shows them on a pop-up page. The sink set by
 * Install fills the buffer, and the page takes a copy of it at each showing and builds one label
 * per line. Lines logged before Install are not collected.
 */
#include "ui/LogViewer.h"

#include <mutex>

#include "platform/Log.h"
#include "ui/kit/Kit.h"
#include "ui/kit/LocalizedText.h"

namespace vorn {
namespace {
// The mutex guards `lines` alone; `sink` is read and written without it, and 0 there means that no
// sink is installed.
struct Book {
    std::mutex mutex;
    std::deque<std::string> lines;
    int sink = 0;
};
// Never destroyed: a line logged while the program ends still finds its book.
Book& TheBook() {
    static Book* book = new Book;
    return *book;
}
}  // namespace

void LogBook::Install() {
    Book& book = TheBook();
    if (book.sink) return;
    book.sink = log::AddSink([](log::Level level, std::string_view line) {
        Book& b = TheBook();
        std::lock_guard lock(b.mutex);
        const char* mark = level == log::Level::Error ? "(!) " : level == log::Level::Warning ? "(?) " : "";
        // The cut counts bytes of the line without its mark: an error of 450 bytes is kept as "(!)
        // " and its first 300.
        b.lines.push_back(mark + std::string(line.substr(0, 300)));
        while (b.lines.size() > capacity) b.lines.pop_front();
    });
}

void LogBook::Uninstall() {
    Book& book = TheBook();
    if (book.sink) log::RemoveSink(book.sink);
    book.sink = 0;
}

// Returns a copy made under the lock, so the caller can walk it while new lines keep arriving.
std::deque<std::string> LogBook::Lines() {
    Book& book = TheBook();
    std::lock_guard lock(book.mutex);
    return book.lines;
}

void LogViewerController::ShowPage(const PageData&) {
    Fill();
}

void LogViewerController::Fill() {
    if (!list) return;
    for (size_t i = 0; i < list->ChildCount(); ++i) vorn::Destroy(list->Child(i));
    // One copy serves both the count and the list, so they agree even if building the labels logs
    // something.
    auto lines = LogBook::Lines();
    if (caption)
        if (auto* text = caption->Get<LocalizedText>())
            text->Set("LOG_VIEWER_CAPTION", {{"{count}", std::to_string(lines.size())}});
    // The newest first: what just happened is what the developer looks for.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        Label& line = kit::Plain(*list, *it, 30, kit::palette::Ink, {740, 44});
        // The width stays at 740 and long lines wrap; the fitter below then sets the height from
        // the wrapped text.
        line.autoSize = false;
        line.wrap = true;
        line.localizeDigits = false;
        line.hAlign = text::HAlign::Start;
        line.GetObject().Add<ContentSizeFitter>().fitHeight = true;
    }
}

Object& LogViewerView(Object& parent) {
    auto [page, body] = kit::PopUp<LogViewerController>(parent, "LogViewer", "LOG_VIEWER_TITLE");
    kit::AboveLoadingScreen(page.GetObject());
    page.caption = &kit::Key(body, "LOG_VIEWER_CAPTION", 44, kit::palette::Muted, {780, 70}).GetObject();
    Object& card = kit::Card(body, "Lines", {780, 1000});
    page.list = &kit::ScrollList(card, "List", {760, 980}, 8);
    kit::WideButton(body, "Done", kit::Tone::Green, "CLOSE").OnClick(page, &Page::Back);
    return kit::Finish(page);
}

}  // namespace vorn
