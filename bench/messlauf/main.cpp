// messlauf [-t SECONDS] RESULT_FILE COMMAND [ARG ...]
//
// Runs COMMAND once and appends one line about that run to RESULT_FILE:
//
//   start=<s> wall_ms=<ms> user_ms=<ms> sys_ms=<ms> maxrss_kib=<KiB> end=exit:<code>|signal:<n>|timeout
//
// start is the monotonic clock just before the program was started, in seconds since boot:
// the clock that Qt's "%{time boot}" message field reads, so a program's own time-stamped
// messages can be set against its start. wall_ms runs from there to the moment the program has
// been reaped; user, system time and peak resident memory are the kernel's accounting of the
// finished process (wait4). With -t a run still going after SECONDS is killed and recorded as
// end=timeout. The command's standard streams are left as they are. Exit status: 0 when the run
// was made and recorded (whatever the command's own status), 2 otherwise.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t kindPid = 0;
volatile sig_atomic_t abgelaufen = 0;

void Wecker(int)
{
    abgelaufen = 1;
    if (kindPid > 0)
        kill(static_cast<pid_t>(kindPid), SIGKILL);
}

// The monotonic clock (CLOCK_MONOTONIC on Linux, the clock of Qt's "%{time boot}") in seconds.
double Jetzt()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Millisekunden(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

} // namespace

int main(int argc, char* argv[])
{
    int frist = 0;
    int erstes = 1;
    if (argc > 2 && std::strcmp(argv[1], "-t") == 0) {
        frist = std::atoi(argv[2]);
        erstes = 3;
    }
    if (argc < erstes + 2 || (erstes == 3 && frist <= 0)) {
        std::fprintf(stderr, "usage: messlauf [-t SECONDS] RESULT_FILE COMMAND [ARG ...]\n");
        return 2;
    }
    std::FILE* ergebnis = std::fopen(argv[erstes], "ae");
    if (!ergebnis) {
        std::fprintf(stderr, "messlauf: %s: %s\n", argv[erstes], std::strerror(errno));
        return 2;
    }
    char** befehl = argv + erstes + 1;
    if (frist > 0) {
        struct sigaction wecker {};
        wecker.sa_handler = Wecker;
        sigemptyset(&wecker.sa_mask);
        sigaction(SIGALRM, &wecker, nullptr);
    }

    const double start = Jetzt();
    const pid_t kind = fork();
    if (kind < 0) {
        std::fprintf(stderr, "messlauf: fork: %s\n", std::strerror(errno));
        return 2;
    }
    if (kind == 0) {
        execvp(befehl[0], befehl);
        std::fprintf(stderr, "messlauf: %s: %s\n", befehl[0], std::strerror(errno));
        _exit(127);
    }
    kindPid = kind;
    if (frist > 0)
        alarm(static_cast<unsigned>(frist));

    int status = 0;
    rusage verbrauch{};
    while (wait4(kind, &status, 0, &verbrauch) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "messlauf: wait4: %s\n", std::strerror(errno));
            return 2;
        }
    }
    const double ende = Jetzt();

    alarm(0);

    char endeText[32];
    if (abgelaufen)
        std::snprintf(endeText, sizeof endeText, "timeout");
    else if (WIFSIGNALED(status))
        std::snprintf(endeText, sizeof endeText, "signal:%d", WTERMSIG(status));
    else
        std::snprintf(endeText, sizeof endeText, "exit:%d", WEXITSTATUS(status));
    std::fprintf(ergebnis, "start=%.6f wall_ms=%.3f user_ms=%.3f sys_ms=%.3f maxrss_kib=%ld end=%s\n", start,
                 (ende - start) * 1e3, Millisekunden(verbrauch.ru_utime),
                 Millisekunden(verbrauch.ru_stime), verbrauch.ru_maxrss, endeText);
    return std::fclose(ergebnis) == 0 ? 0 : 2;
}
