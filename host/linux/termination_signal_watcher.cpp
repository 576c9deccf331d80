/*
 * Carries a signal from its handler into the event loop through a pipe: the handler writes a byte,
 * the notifier sees the read end become readable, and drain() empties the pipe and emits the Qt
 * signal. The write end is static because a signal handler receives no object.
 */
#include "termination_signal_watcher.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

int TerminationSignalWatcher::writeEnd_ = -1;

TerminationSignalWatcher::TerminationSignalWatcher(QObject* parent) : QObject(parent) {
    int ends[2];
    // Non-blocking, so a full pipe cannot stall the handler and drain()'s read loop ends once the
    // pipe is empty.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignalWatcher::drain);

    struct sigaction action {};
    action.sa_handler = &TerminationSignalWatcher::onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TerminationSignalWatcher::~TerminationSignalWatcher() {
    // Without a pipe no handlers were installed, so there is nothing to restore.
    if (readEnd_ < 0) {
        return;
    }
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    ::close(std::exchange(writeEnd_, -1));
    ::close(readEnd_);
}

void TerminationSignalWatcher::onSignal(int) {
    // Only async-signal-safe work here: the event loop does the rest.
    const char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(writeEnd_, &byte, 1);
}

void TerminationSignalWatcher::drain() {
    char buffer[16];
    while (::read(readEnd_, buffer, sizeof buffer) > 0) {
    }
    emit terminationRequested();
}
