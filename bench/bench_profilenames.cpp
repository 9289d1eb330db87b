// The profile dialogs' steps that read which names a profile may not take,
// on the per-user folder of a large site: 1,000 printers' settings files
// beside a few profiles, and as many queues installed and listed. Each step
// is timed against a floor measured in the same iteration: every ".cfg" of
// the folder opened and read whole once, the least any check that looks
// into each file can do. "x_floor" is the step's median over the floor's.
#include "LargeModel.h"

#include "dialogs/ProfileEditDialog.h"
#include "dialogs/ProfileSaveDialog.h"
#include "system/AppState.h"
#include "system/ProfileFiles.h"
#include "system/SystemPaths.h"
#include "widgets/MessageBoxes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int printerCount = 1000;

void putFile(const QString &path, const QByteArray &content)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, content.constData(), size_t(content.size())) != content.size())
        perror(qPrintable(path));
    if (fd >= 0)
        ::close(fd);
}

// A printer's file as the program writes it: no header, 40 to 150 lines of
// key "=" value ";" PPD default.
QByteArray printerFile(int printer)
{
    QByteArray text;
    const int lines = 40 + (printer * 37) % 111;
    for (int line = 0; line < lines; ++line) {
        const QByteArray n = QByteArray::number(line);
        text += "TvOption" + n + "=Choice" + QByteArray::number((printer + line) % 7) + ";Choice"
                + n.right(1) + '\n';
    }
    return text;
}

QByteArray profileFile(const QByteArray &description)
{
    QByteArray text = "[Profile]\n[Tolvane PF-20]\nProfileDescription=" + description + '\n';
    for (int line = 0; line < 60; ++line)
        text += "TvOption" + QByteArray::number(line) + "=Choice1\n";
    return text;
}

class BenchSite
{
public:
    BenchSite()
    {
        userDir = dir.filePath(QStringLiteral("user/"));
        cupsDir = dir.filePath(QStringLiteral("cups/"));
        ::mkdir(QFile::encodeName(userDir).constData(), 0700);
        ::mkdir(QFile::encodeName(cupsDir).constData(), 0755);
        for (int printer = 0; printer < printerCount; ++printer) {
            const QString queue = QStringLiteral("Floor%1-Queue%2").arg(printer / 100).arg(printer);
            putFile(userDir + queue + QStringLiteral(".cfg"), printerFile(printer));
            putFile(cupsDir + queue + QStringLiteral(".ppd"), "*PPD-Adobe: \"4.3\"\n");
            queues.insert(queue);
        }
        for (int profile = 0; profile < 8; ++profile)
            putFile(userDir + QStringLiteral("Profile %1.cfg").arg(profile),
                    profileFile("kept " + QByteArray::number(profile)));
        putFile(userDir + QStringLiteral("Mine.cfg"), profileFile("renamed to and fro"));
        putFile(userDir + QStringLiteral("Settings"), "Telemetry=False\n");
        model = buildLargeModel();
    }

    // Points the program at the site, as the window does at start.
    void enter()
    {
        AppState::perUserDirectory = userDir;
        SystemPaths::setCupsPpdDirectory(cupsDir);
        AppState::knownPrinters = queues;
        AppState::optionModel = model.get();
        MessageBoxes::setHandler([this](QMessageBox::Icon, const QString &, const QString &text,
                                        QMessageBox::StandardButtons) {
            box = text;
            return QMessageBox::Ok;
        });
    }

    QTemporaryDir dir;
    QString userDir;
    QString cupsDir;
    QSet<QString> queues;
    std::unique_ptr<tOptionModel> model;
    // The text of the last box shown: none is expected.
    QString box;
};

BenchSite &benchSite()
{
    static BenchSite site;
    return site;
}

// Every ".cfg" of the folder opened and read whole, and nothing else.
qint64 readEveryCfg(const QString &folder)
{
    static std::vector<char> buffer(1 << 20);
    qint64 bytes = 0;
    DIR *entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return -1;
    while (const dirent *entry = ::readdir(entries)) {
        const size_t length = strlen(entry->d_name);
        if (length < 4 || strcmp(entry->d_name + length - 4, ".cfg") != 0)
            continue;
        const int fd = ::openat(dirfd(entries), entry->d_name, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ssize_t got;
        while ((got = ::read(fd, buffer.data(), buffer.size())) > 0)
            bytes += got;
        ::close(fd);
    }
    ::closedir(entries);
    return bytes;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QPushButton *okButton(QWidget &dialog)
{
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// Times `step` once per iteration right after the floor, each on its own
// clock; `prepare` and `tidy` run untimed around the step and give false
// when it did not do what it should.
template<class Prepare, class Step, class Tidy>
void timeStep(benchmark::State &state, Prepare prepare, Step step, Tidy tidy)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        state.SkipWithError("needs a QApplication");
        return;
    }
    BenchSite &site = benchSite();
    site.enter();
    std::vector<double> floors;
    std::vector<double> steps;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (readEveryCfg(site.userDir) <= 0) {
            state.SkipWithError("the floor read nothing");
            break;
        }
        floors.push_back(clock.nsecsElapsed() / 1e6);

        const bool prepared = prepare();
        clock.restart();
        step();
        steps.push_back(clock.nsecsElapsed() / 1e6);
        state.SetIterationTime(steps.back() / 1e3);
        const bool tidied = tidy();
        QCoreApplication::processEvents();
        if (!prepared || !tidied || !site.box.isEmpty()) {
            static std::string reason;
            reason = site.box.isEmpty() ? "the step did not do its work" : site.box.toStdString();
            state.SkipWithError(reason.c_str());
            break;
        }
    }
    MessageBoxes::setHandler({});
    if (steps.empty())
        return;
    state.counters["floor_ms"] = median(floors);
    state.counters["step_ms"] = median(steps);
    state.counters["x_floor"] = median(steps) / median(floors);
    state.counters["printers"] = printerCount;
}

// Built once, as the window and the profile list build theirs.
struct Dialogs
{
    Dialogs()
        : save(&window, nullptr)
        , edit(&window)
    {}
    QWidget window;
    ProfileSaveDialog save;
    ProfileEditDialog edit;
};

void BM_OpenSaveAs(benchmark::State &state)
{
    Dialogs dialogs;
    ProfileSaveDialog &save = dialogs.save;
    timeStep(
        state, [] { return true; }, [&] { save.show(); },
        [&] {
            const bool shown = save.isVisible();
            save.close();
            return shown;
        });
}

void BM_SaveAsOk(benchmark::State &state)
{
    Dialogs dialogs;
    ProfileSaveDialog &save = dialogs.save;
    const QString saved = benchSite().userDir + QStringLiteral("Draft.cfg");
    timeStep(
        state,
        [&] {
            save.show();
            save.findChild<QLineEdit *>()->setText(QStringLiteral("Draft"));
            return okButton(save)->isEnabled();
        },
        [&] { okButton(save)->click(); },
        [&] {
            const bool done = !save.isVisible() && QFile::remove(saved);
            save.close();
            return done;
        });
}

void BM_OpenEdit(benchmark::State &state)
{
    Dialogs dialogs;
    ProfileEditDialog &edit = dialogs.edit;
    const QString name = QStringLiteral("Mine");
    timeStep(
        state, [] { return true; },
        [&] {
            // As the Edit... button does.
            edit.setFields(name, storedDescription(name));
            edit.show();
        },
        [&] {
            const bool shown = edit.isVisible() && okButton(edit)->isEnabled();
            edit.close();
            return shown;
        });
}

void BM_Rename(benchmark::State &state)
{
    Dialogs dialogs;
    ProfileEditDialog &edit = dialogs.edit;
    const QString from = QStringLiteral("Mine");
    const QString to = QStringLiteral("Mine again");
    timeStep(
        state,
        [&] {
            edit.setFields(from, storedDescription(from));
            edit.show();
            edit.findChild<QLineEdit *>()->setText(to);
            return okButton(edit)->isEnabled();
        },
        [&] { okButton(edit)->click(); },
        [&] {
            const bool done = !edit.isVisible() && !QFile::exists(profilePath(from))
                              && QFile::exists(profilePath(to));
            edit.close();
            // Back, for the next iteration and the next run.
            return rewriteProfile(to, from, storedDescription(to), false) == ProfileRewrite::Done
                   && done;
        });
}

} // namespace

BENCHMARK(BM_OpenSaveAs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);
BENCHMARK(BM_SaveAsOk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);
BENCHMARK(BM_OpenEdit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);
BENCHMARK(BM_Rename)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);
