#pragma once

#include <QObject>
#include <QSocketNotifier>

// Turns SIGTERM and SIGINT into a Qt signal on the main thread, so that a session ending or a
// Ctrl+C in the terminal closes the window as the user would, and the program ends normally.
class TerminationSignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignalWatcher(QObject* parent = nullptr);
    ~TerminationSignalWatcher() override;

signals:
    void terminationRequested();

private:
    static void onSignal(int signal);
    void drain();

    static int writeEnd_;
    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
