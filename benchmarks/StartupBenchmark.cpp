// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program and the floor (a bare Qt dialog with the same controls and timer) in turn,
// several times each, and prints the medians of their start-up figures and the ratio; with
// them the program's start with 100,000 information lines. Then both stay idle with nothing
// armed, and their wake-ups and CPU time over a while are printed.
//
// Under an X display the window counts as shown at its first MapNotify; without one both run
// offscreen and only their first-paint reports count.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DefaultRuns = 20;
constexpr int DefaultIdleSeconds = 60;
// The third target's name in main spells this count out as "100,000 info lines", so the two have
// to change together.
constexpr int InfoLineCount = 100000;
// Counted from just before the fork. WaitForWindow prints this count with the unit "s", so the
// constant has to stay in whole seconds for the message to be true.
constexpr auto StartTimeout = std::chrono::seconds(60);
// How long a program may take to end after SIGTERM before the destructor of RunningProgram turns
// to SIGKILL.
constexpr auto StopTimeout = std::chrono::seconds(20);

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What the kernel counted for the threads of a process so far.
struct ProcessUsage {
    qint64 cpuNanoseconds = 0;
    qint64 voluntarySwitches = 0;
    qint64 involuntarySwitches = 0;

    ProcessUsage &operator+=(const ProcessUsage &other) {
        cpuNanoseconds += other.cpuNanoseconds;
        voluntarySwitches += other.voluntarySwitches;
        involuntarySwitches += other.involuntarySwitches;
        return *this;
    }
    // Meant for two readings of the same thread, the later one on the left: the kernel's counts
    // only rise, so the result is then not negative.
    ProcessUsage operator-(const ProcessUsage &other) const {
        return {cpuNanoseconds - other.cpuNanoseconds, voluntarySwitches - other.voluntarySwitches,
                involuntarySwitches - other.involuntarySwitches};
    }
};

// Counts per thread: a thread that ends takes its counts with it, so a process's growth over a
// while is summed over the threads that are still there.
using ThreadUsages = std::map<QString, ProcessUsage>;

// Covers the threads alive at the reading; what ended threads used is not in the sum.
ProcessUsage Total(const ThreadUsages &threads) {
    ProcessUsage total;
    for (const auto &[thread, usage] : threads) {
        total += usage;
    }
    return total;
}

// Walks the later reading, so a thread that has gone since the earlier one is left out, and a new
// thread counts whole. With A at 5 and B at 3 before, then A at 9 and C at 2, the growth is (9 -
// 5) + 2 = 6.
ProcessUsage Growth(const ThreadUsages &from, const ThreadUsages &to) {
    ProcessUsage growth;
    for (const auto &[thread, usage] : to) {
        const auto earlier = from.find(thread);
        growth += earlier == from.end() ? usage : usage - earlier->second;
    }
    return growth;
}

// The number of a line of a status file, without its unit.
qint64 StatusValue(const QByteArray &status, const QByteArray &key) {
    // The leading line break ties the key to the start of a line. Without it
    // "voluntary_ctxt_switches" would be found inside "nonvoluntary_ctxt_switches". It also means
    // that a key on the very first line is not found and gives 0.
    const qsizetype at = status.indexOf("\n" + key + ":");
    if (at < 0) {
        return 0;
    }
    // The 2 steps over the line break before the key and the colon after it. For "VmHWM:", a tab
    // and "51200 kB", the rest is simplified to "51200 kB" and its first word gives 51200.
    const qsizetype start = at + key.size() + 2;
    return status.mid(start, status.indexOf('\n', start) - start)
        .simplified()
        .split(' ')
        .value(0)
        .toLongLong();
}

// A file that can't be opened gives empty bytes, which the parsers here turn into 0. Files under
// /proc can vanish at any moment with their thread or process, so this is no error.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes one reading of the threads listed under the process's task folder, keyed by thread number
// as text so that Growth can match two readings. The threads are read one after another while they
// run, so the reading is not a single instant.
ThreadUsages UsageOf(pid_t pid) {
    ThreadUsages threads;
    const QString tasks = QStringLiteral("/proc/%1/task/").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ProcessUsage &usage = threads[task];
        // The first figure is the time on a CPU in nanoseconds, finer than the clock ticks of
        // the stat file.
        usage.cpuNanoseconds =
            ReadAll(tasks + task + QStringLiteral("/schedstat")).split(' ').value(0).toLongLong();
        const QByteArray status = ReadAll(tasks + task + QStringLiteral("/status"));
        usage.voluntarySwitches = StatusValue(status, "voluntary_ctxt_switches");
        usage.involuntarySwitches = StatusValue(status, "nonvoluntary_ctxt_switches");
    }
    return threads;
}

// Watches the X server for top-level windows being mapped.
class MapWatcher {
public:
    // Null without a usable X display.
    static std::unique_ptr<MapWatcher> Connect() {
        int screenNumber = 0;
        // xcb_connect returns a connection object even when it fails, so the error is asked for
        // separately and the failed object still has to be disconnected. It also sets the number
        // of the screen that DISPLAY names.
        xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return nullptr;
        }
        // The iterator can only step forward, so the default screen is reached by skipping as many
        // screens as its number says. The setup data belongs to the connection and is not freed
        // here.
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int skip = 0; skip < screenNumber; ++skip) {
            xcb_screen_next(&screen);
        }
        // The constructor is private, which rules out std::make_unique.
        return std::unique_ptr<MapWatcher>(new MapWatcher(connection, screen.data->root));
    }
    ~MapWatcher() { xcb_disconnect(m_connection); }
    MapWatcher(const MapWatcher &) = delete;
    MapWatcher &operator=(const MapWatcher &) = delete;

    int descriptor() const { return xcb_get_file_descriptor(m_connection); }

    // Handles every event that has arrived; true when one was the mapping of a top-level
    // window of the process. Popups and tooltips (override-redirect) don't count.
    bool takeMappingOf(pid_t pid) {
        bool mapped = false;
        // The queue is emptied even after a match. Events that xcb has already read no longer make
        // the descriptor readable, so one left here would not wake the poll in WaitForWindow.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The top bit of the type marks events that another client sent with SendEvent;
            // masking it off leaves the plain event number.
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Once a match is found, the short circuit spares further calls of pidOf, each of
                // which waits for an answer from the server. The event must not be freed before
                // this line, as map points into it.
                mapped = mapped || (!map->override_redirect && pidOf(map->window) == pid);
            }
            std::free(event);
        }
        return mapped;
    }

private:
    MapWatcher(xcb_connection_t *connection, xcb_window_t root)
        : m_connection(connection), m_pidAtom(internAtom("_NET_WM_PID")) {
        // Asked for on the root window, this mask reports changes of the root's direct children,
        // whichever client owns them. That is why takeMappingOf has to compare process numbers.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
        // xcb only buffers requests. Unsent, this one would leave the server silent, and the first
        // program's mapping could be missed.
        xcb_flush(m_connection);
    }

    // Waits for the server's answer. The 0 asks the server to create the atom if no client has
    // used the name yet, so the watcher may connect before the first window exists. Without a
    // reply the result is XCB_ATOM_NONE.
    xcb_atom_t internAtom(const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    // Reads at most one 32-bit unit of the property, hence the check for 4 bytes. A window without
    // the property, or one already destroyed, gives 0, which is not the number of a started
    // program.
    pid_t pidOf(xcb_window_t window) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = 0;
        if (reply && xcb_get_property_value_length(reply) == 4) {
            pid = pid_t(*static_cast<uint32_t *>(xcb_get_property_value(reply)));
        }
        std::free(reply);
        return pid;
    }

    // Has to be declared before m_pidAtom: members are initialised in this order, and internAtom
    // already uses the connection.
    xcb_connection_t *m_connection;
    xcb_atom_t m_pidAtom;
};

// One started program with its standard output on a pipe; stopped as the user's session
// would stop it when it goes.
class RunningProgram {
public:
    RunningProgram(const QString &executable, const QString &folder, bool offscreen) {
        int output[2];
        // Both ends close themselves when a program is executed, so later programs don't inherit
        // the pipes of earlier ones. The copy that dup2 makes on standard output lacks this flag
        // and survives.
        if (pipe2(output, O_CLOEXEC) != 0) {
            qFatal("No pipe");
        }
        // The names are encoded before the fork, so the child has no conversion left to do between
        // fork and exec.
        const QByteArray path = QFile::encodeName(executable);
        const QByteArray directory = QFile::encodeName(folder);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            // Qt's own notes about the machine would only bury the figures.
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            if (offscreen) {
                // Set in the child after the fork, so the benchmark's own environment stays as it
                // was.
                setenv("QT_QPA_PLATFORM", "offscreen", 1);
            }
            if (chdir(directory.constData()) == 0) {
                execl(path.constData(), path.constData(), static_cast<char *>(nullptr));
            }
            // Reached only if the folder can't be entered or the program can't be executed. _exit
            // skips the exit handlers and the output buffers copied from the parent, which would
            // otherwise be run or printed twice. The parent notices through the end of the output.
            _exit(127);
        }
        // As long as the parent held the writing end, the pipe would not end with the child, and
        // readOutput could not report a program that stopped early.
        close(output[1]);
        m_output = output[0];
    }
    // Blocks until the child has ended and been reaped, so a following start does not share the
    // machine with it. waitpid gives 0 while the child runs. After StopTimeout SIGKILL follows,
    // and the last waitpid then waits without a limit.
    ~RunningProgram() {
        kill(m_pid, SIGTERM);
        const Clock::time_point asked = Clock::now();
        while (waitpid(m_pid, nullptr, WNOHANG) == 0) {
            if (Clock::now() - asked > StopTimeout) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        close(m_output);
    }
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    pid_t pid() const { return m_pid; }
    int outputDescriptor() const { return m_output; }

    // Reads what the program printed; the CPU nanoseconds of its first-paint report once that
    // is whole. False when the output has ended without one.
    bool readOutput(std::optional<qint64> &firstPaintCpu) {
        char buffer[256];
        // Blocks when nothing has arrived, so it is called after poll has reported the descriptor.
        // A count of 0 is the end of the output.
        const ssize_t count = read(m_output, buffer, sizeof buffer);
        if (count <= 0) {
            return false;
        }
        // A report may arrive in pieces, so what was read is kept across calls. After "first-paint
        // 1234" nothing is set yet; once the line break follows, the 12 characters of "first-paint
        // " are skipped and 1234 is returned.
        m_printed.append(buffer, count);
        const qsizetype report = m_printed.indexOf("first-paint ");
        if (report >= 0 && m_printed.indexOf('\n', report) > report) {
            firstPaintCpu = m_printed.mid(report + 12).split('\n').value(0).toLongLong();
        }
        return true;
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    QByteArray m_printed;
};

// Wall and CPU milliseconds of one start, and its memory; NaN where the display gives no
// such figure.
struct StartFigures {
    double wallToMap = NAN;
    double cpuToMap = NAN;
    double wallToPaint = NAN;
    double cpuToPaint = NAN;
    double peakMegabytesAtPaint = NAN;
};

// Waits until the program has painted its window (and, under X, mapped it).
StartFigures WaitForWindow(RunningProgram &program, Clock::time_point started,
                           MapWatcher *watcher) {
    StartFigures figures;
    std::optional<qint64> firstPaintCpu;
    while (!firstPaintCpu || (watcher && std::isnan(figures.wallToMap))) {
        if (watcher && std::isnan(figures.wallToMap) && watcher->takeMappingOf(program.pid())) {
            // The wall time is taken before /proc is read, so the reading is not part of it. The
            // CPU time is what the threads have used by the time of this reading, slightly after
            // the mapping itself.
            figures.wallToMap = MillisecondsSince(started);
            figures.cpuToMap = double(Total(UsageOf(program.pid())).cpuNanoseconds) / 1e6;
        }
        if (Clock::now() - started > StartTimeout) {
            qFatal("No window within %lld s", qlonglong(StartTimeout.count()));
        }
        // poll ignores a negative descriptor and leaves its revents at 0, so the same array serves
        // with and without a display.
        std::array<pollfd, 2> waits{{{program.outputDescriptor(), POLLIN, 0},
                                     {watcher ? watcher->descriptor() : -1, POLLIN, 0}}};
        // The limit of 50 ms brings the loop back to the time check when nothing arrives, and to
        // events that xcb has queued without the descriptor becoming readable.
        poll(waits.data(), waits.size(), 50);
        // Any flag counts, not just POLLIN: a closed pipe shows as POLLHUP, and the read then
        // finds the end of the output.
        if (waits[0].revents != 0 && !firstPaintCpu) {
            if (!program.readOutput(firstPaintCpu)) {
                qFatal("The program ended before its window showed");
            }
            if (firstPaintCpu) {
                figures.wallToPaint = MillisecondsSince(started);
                figures.cpuToPaint = double(*firstPaintCpu) / 1e6;
                const QByteArray status =
                    ReadAll(QStringLiteral("/proc/%1/status").arg(program.pid()));
                // The kernel gives this peak in kilobytes: 51200 becomes 50 MB. It is read once
                // the report has arrived, so it may include a little of what follows the paint.
                figures.peakMegabytesAtPaint = double(StatusValue(status, "VmHWM")) / 1024;
            }
        }
    }
    return figures;
}

struct Target {
    const char *name;
    QString executable;
    QString folder;
    std::vector<StartFigures> starts;
};

double Median(std::vector<double> values) {
    // NaN has to go before sorting: it compares false with everything, which breaks the ordering
    // that std::sort relies on.
    values.erase(
        std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }),
        values.end());
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    // For 1, 2, 3 and 10 the middle index is 2, and the median is (2 + 3) / 2 = 2.5. For three
    // values the index is 1, the middle one itself.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The figure is chosen by a pointer to member, so one function serves every row of the table.
double MedianOf(const Target &target, double StartFigures::*figure) {
    std::vector<double> values;
    for (const StartFigures &start : target.starts) {
        values.push_back(start.*figure);
    }
    return Median(values);
}

void PrintEnvironment(const MapWatcher *watcher, int runs) {
    utsname system{};
    uname(&system);
    const QByteArray cpuInfo = ReadAll(QStringLiteral("/proc/cpuinfo"));
    const qsizetype model = cpuInfo.indexOf("model name");
    std::printf("Display: %s\n",
                watcher
                    ? qPrintable(QStringLiteral("X server %1").arg(qEnvironmentVariable("DISPLAY")))
                    : "none, offscreen");
    // The value starts two characters after the colon, past the blank, and ends with its line. The
    // temporary bytes live until printf returns, so constData stays valid for the call.
    std::printf("Machine: %s, %ld cores, %s %s\n",
                model < 0
                    ? "unknown CPU"
                    : cpuInfo.mid(cpuInfo.indexOf(':', model) + 2).split('\n').value(0).constData(),
                sysconf(_SC_NPROCESSORS_ONLN), system.sysname, system.release);
    std::printf("Qt: %s; %d interleaved starts of each\n", qVersion(), runs);
    // The file's text ends with its own line break, so the format has none.
    std::printf("Load average before: %s", ReadAll(QStringLiteral("/proc/loadavg")).constData());
}

void PrintStartTable(const std::vector<Target> &targets, bool mapped) {
    // The first target is the base of every ratio; the others each get a column for the median and
    // one for the ratio.
    const Target &floor = targets.front();
    std::printf("\n| median | %s |", floor.name);
    for (std::size_t index = 1; index < targets.size(); ++index) {
        std::printf(" %s | ratio |", targets[index].name);
    }
    std::printf("\n|---|---:|%s\n",
                QByteArray("---:|---:|").repeated(qsizetype(targets.size() - 1)).constData());
    struct Row {
        const char *label;
        double StartFigures::*figure;
    };
    const std::array<Row, 5> rows{
        {{"wall to window mapped, ms", &StartFigures::wallToMap},
         {"CPU to window mapped, ms", &StartFigures::cpuToMap},
         {"wall to first paint, ms", &StartFigures::wallToPaint},
         {"CPU to first paint, ms", &StartFigures::cpuToPaint},
         {"peak resident memory at first paint, MB", &StartFigures::peakMegabytesAtPaint}}};
    for (const Row &row : rows) {
        // Without a display the two mapping figures are NaN in every start, so their rows are left
        // out.
        if (!mapped && row.figure == &StartFigures::wallToMap) {
            continue;
        }
        if (!mapped && row.figure == &StartFigures::cpuToMap) {
            continue;
        }
        const double floorMedian = MedianOf(floor, row.figure);
        std::printf("| %s | %.1f |", row.label, floorMedian);
        for (std::size_t index = 1; index < targets.size(); ++index) {
            const double median = MedianOf(targets[index], row.figure);
            // A median of 90 ms against 60 ms for the floor prints as 1.50.
            std::printf(" %.1f | %.2f |", median, median / floorMedian);
        }
        std::printf("\n");
    }
}

void WriteFile(const QString &path, const QByteArray &bytes) {
    // Creates the missing parent folders too. For the target with the information lines this also
    // makes the folder that the program is later started in.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("Cannot write %s", qPrintable(path));
    }
}

// Lines without a "#": each gives one information line at start-up.
QByteArray BadCommandLines() {
    QByteArray bytes;
    for (int line = 1; line <= InfoLineCount; ++line) {
        bytes += "not a command line " + QByteArray::number(line) + '\n';
    }
    return bytes;
}

// Compares the first two targets, which have to be the floor and the program. Both run side by
// side during the measurement and are stopped when the function returns.
void MeasureIdle(std::vector<Target> &targets, MapWatcher *watcher, int seconds) {
    std::printf("\nIdle, nothing armed, over %d s:\n\n", seconds);
    std::printf("| | %s | %s |\n|---|---:|---:|\n", targets[0].name, targets[1].name);
    // A RunningProgram can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<RunningProgram>> programs;
    for (std::size_t index = 0; index < 2; ++index) {
        const Clock::time_point started = Clock::now();
        programs.push_back(std::make_unique<RunningProgram>(targets[index].executable,
                                                            targets[index].folder, !watcher));
        // The figures are not needed here; the call makes sure that the window is up before the
        // next program starts.
        WaitForWindow(*programs.back(), started, watcher);
    }
    // The start's own work settles first.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // Read only after both programs are up, so the start of the second does not count as idle work
    // of the first. Floor and program are read in the same order again at the end, which keeps
    // their spans nearly equal.
    const std::array<ThreadUsages, 2> before{UsageOf(programs[0]->pid()),
                                             UsageOf(programs[1]->pid())};
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const std::array<ProcessUsage, 2> growth{Growth(before[0], UsageOf(programs[0]->pid())),
                                             Growth(before[1], UsageOf(programs[1]->pid()))};
    const auto row = [&](const char *label, auto figure) {
        std::printf("| %s | %.2f | %.2f |\n", label, figure(growth[0]), figure(growth[1]));
    };
    // A thread that goes to sleep gives up its CPU by itself, so each such switch stands for one
    // later wake-up. 240 switches over 60 s print as 4.00, the rate of a timer of 250 ms that
    // wakes its thread once per period.
    row("wake-ups per second (voluntary switches)",
        [seconds](const ProcessUsage &usage) { return double(usage.voluntarySwitches) / seconds; });
    row("preemptions per second", [seconds](const ProcessUsage &usage) {
        return double(usage.involuntarySwitches) / seconds;
    });
    row("CPU ms in all",
        [](const ProcessUsage &usage) { return double(usage.cpuNanoseconds) / 1e6; });
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // A missing argument takes the default; text that is no number becomes 0 and ends in the usage
    // message below.
    const int runs = arguments.value(1, QString::number(DefaultRuns)).toInt();
    const int idleSeconds = arguments.value(2, QString::number(DefaultIdleSeconds)).toInt();
    // Another build's startup_probe, say of the main branch, joins the rounds for a comparison
    // in one run.
    const QString otherProbe = arguments.value(3);
    if (runs < 1 || idleSeconds < 1) {
        std::fprintf(stderr,
                     "usage: %s [starts of each, %d] [idle seconds, %d] [another startup_probe]\n",
                     argv[0], DefaultRuns, DefaultIdleSeconds);
        return 2;
    }

    // Null both when offscreen is asked for and when no X server answers. From here on a null
    // watcher means offscreen: the programs are told so, and the mapping is neither awaited nor
    // printed.
    const std::unique_ptr<MapWatcher> watcher =
        qEnvironmentVariable("QT_QPA_PLATFORM") == QStringLiteral("offscreen")
            ? nullptr
            : MapWatcher::Connect();
    PrintEnvironment(watcher.get(), runs);

    // Declared before the programs are started, so it is removed only after their destructors have
    // stopped them.
    QTemporaryDir folders;
    if (!folders.isValid()) {
        qFatal("No temporary folder");
    }
    const QString tools = app.applicationDirPath();
    // The order matters: PrintStartTable divides by the first entry, MeasureIdle takes the first
    // two, and the lines below reach the second and third by index. A further target belongs at
    // the end.
    std::vector<Target> targets{
        {"floor", tools + QStringLiteral("/startup_floor"), folders.path(), {}},
        {"program", tools + QStringLiteral("/startup_probe"), folders.filePath("program"), {}},
        {"program, 100,000 info lines",
         tools + QStringLiteral("/startup_probe"),
         folders.filePath("lines"),
         {}},
    };
    if (!otherProbe.isEmpty()) {
        targets.push_back({"other build's program", otherProbe, folders.filePath("other"), {}});
        QDir().mkpath(targets.back().folder);
    }
    // A program whose folder can't be entered is not executed, so each folder has to exist before
    // the first start. The floor uses the temporary folder itself.
    QDir().mkpath(targets[1].folder);
    WriteFile(targets[2].folder + QStringLiteral("/_Commands/Commands.txt"), BadCommandLines());

    // The first start in a folder writes the program's files, and every first start fills the
    // caches: neither counts.
    for (Target &target : targets) {
        const Clock::time_point started = Clock::now();
        RunningProgram program(target.executable, target.folder, !watcher);
        WaitForWindow(program, started, watcher.get());
    }
    // The targets take turns within a round, so a slow change in the machine's load falls on all
    // of them alike. With the defaults and three targets this makes 60 timed starts after 3
    // uncounted ones.
    for (int run = 0; run < runs; ++run) {
        for (Target &target : targets) {
            const Clock::time_point started = Clock::now();
            // Lives for one pass of the loop: its destructor waits for the program's end before
            // the next one is started and timed.
            RunningProgram program(target.executable, target.folder, !watcher);
            target.starts.push_back(WaitForWindow(program, started, watcher.get()));
        }
    }
    PrintStartTable(targets, watcher != nullptr);
    std::printf("\nLoad average after: %s", ReadAll(QStringLiteral("/proc/loadavg")).constData());

    MeasureIdle(targets, watcher.get(), idleSeconds);
    return 0;
}
