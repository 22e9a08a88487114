#include "platform/QtPlatform.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QScreen>

#include <unistd.h>

#include <chrono>
#include <cmath>

namespace zk {

namespace {
QScreen* screen() { return QGuiApplication::primaryScreen(); }

int16_t twipsPerPixel(qreal dpi) { return static_cast<int16_t>(std::lround(1440.0 / dpi)); }

QString text(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

QtPlatform::QtPlatform() { Randomize(); }

int32_t QtPlatform::ScreenWidth() const { return screen()->geometry().width() * TwipsPerPixelX(); }
int32_t QtPlatform::ScreenHeight() const { return screen()->geometry().height() * TwipsPerPixelY(); }
int16_t QtPlatform::TwipsPerPixelX() const { return twipsPerPixel(screen()->logicalDotsPerInchX()); }
int16_t QtPlatform::TwipsPerPixelY() const { return twipsPerPixel(screen()->logicalDotsPerInchY()); }

void QtPlatform::SetScreenPointer(int16_t pointer) {
    if (pointer_ != kDefaultPointer) QApplication::restoreOverrideCursor();
    pointer_ = pointer;
    if (pointer == kArrowPointer) QApplication::setOverrideCursor(Qt::ArrowCursor);
    if (pointer == kHourglassPointer) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (pointer != kArrowPointer && pointer != kHourglassPointer) pointer_ = kDefaultPointer;
}

// The program file as the file system names it. Qt's own path is a QString, and a
// folder name that is not valid UTF-8 does not survive that (Qt then gives nothing), so
// the kernel's link is asked first; Qt's path, turned back into bytes, only without it.
std::optional<std::string> QtPlatform::AppFolder() const {
    std::string program;
    for (std::size_t size = 256; size <= 65536; size *= 2) {
        std::string buffer(size, '\0');
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) break;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            program = buffer.substr(0, static_cast<std::size_t>(n));
            break;
        }
    }
    if (program.empty()) program = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    const std::size_t slash = program.rfind('/');
    if (program.empty() || program.front() != '/' || slash == std::string::npos) return std::nullopt;
    return program.substr(0, slash);
}

void QtPlatform::PumpEvents() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::MessageOk(const std::string& message, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, text(title), text(message), QMessageBox::Ok);
    box.exec();
}

int16_t QtPlatform::MessageYesNo(const std::string& message, const std::string& title) {
    QMessageBox box(QMessageBox::Critical, text(title), text(message), QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes) ? kAnswerYes : kAnswerNo;
}

// A sound is looked for by its full path alone: a bare name (no program folder) would be
// looked for in whatever the working folder is.
void QtPlatform::PlaySound(const std::string& path) {
    if (!path.empty() && path.front() == '/') sound_.Play(path);
}

void QtPlatform::Randomize() {
    engine_.seed(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double QtPlatform::Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

void QtPlatform::Quit() {
    quitRequested_ = true;
    QCoreApplication::exit(0);
}

}  // namespace zk
