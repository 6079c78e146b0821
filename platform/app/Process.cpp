#include "platform/app/Process.h"

#include <atomic>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

#include "platform/log/Console.h"

namespace Engine {
namespace {

std::atomic<bool> gStopRequested{false};

#ifndef __EMSCRIPTEN__
extern "C" void OnStopSignal(int) {
    gStopRequested = true;
    Console::StopWaiting();
}

// Restarted calls keep the libraries on other threads (sound, the save writer) free of EINTR.
// The only waits on the outside world a stop has to cut short are the console's, and it wakes
// those on every thread itself.
void Catch(int signal) {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}
#endif

}  // namespace

void Process::OpenStandardStreams() {
#ifndef __EMSCRIPTEN__
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open takes the lowest free number, which is this one: the lower ones are open by now.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
#endif
}

void Process::SurviveFailedWrites() {
#ifndef __EMSCRIPTEN__
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void Process::InstallStopSignals() {
#ifndef __EMSCRIPTEN__
    Catch(SIGINT);
    Catch(SIGTERM);
    struct sigaction hangUp {};
    if (::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) Catch(SIGHUP);
#endif
}

bool Process::StopRequested() {
    return gStopRequested;
}

}  // namespace Engine
