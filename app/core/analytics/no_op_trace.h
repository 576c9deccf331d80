#pragma once

#include <QHash>
#include <QString>

namespace tarnwell {

// A performance trace on a platform without a trace service: it only collects attributes.
class NoOpTrace {
public:
    void start() {}
    void stop() {}
    void putAttribute(const QString& name, const QString& value) {
        attributes_.insert(name, value);
    }
    QString attribute(const QString& name) const { return attributes_.value(name); }
    const QHash<QString, QString>& attributes() const { return attributes_; }

private:
    QHash<QString, QString> attributes_;
};

}  // namespace tarnwell
