#pragma once

// What the application's window shows, read as a screen reader reads it: over the accessibility
// bus of the session, which Qt serves when QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set. A road waits
// for a text to show instead of waiting for a time.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace tarnwell::road {

class AccessibleTexts {
public:
    // The names and texts of every object the application shows now, in the tree's order; none
    // while the application is not on the bus.
    QStringList shown() {
        QStringList texts;
        for (const Shown& item : shownItems()) {
            if (texts.isEmpty() || texts.constLast() != item.text) {
                texts.push_back(item.text);
            }
        }
        return texts;
    }

    // The middle of the first object shown with this name or text, in the window's
    // coordinates; none when nothing shows it.
    std::optional<QPoint> middleOf(const QString& text) {
        for (const Shown& item : shownItems()) {
            if (item.text != text) {
                continue;
            }
            const QDBusMessage reply =
                call(item.node, "org.a11y.atspi.Component", "GetExtents", {kWindowCoordinates});
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                return std::nullopt;
            }
            const auto box = reply.arguments().constFirst().value<QDBusArgument>();
            int x = 0;
            int y = 0;
            int width = 0;
            int height = 0;
            box.beginStructure();
            box >> x >> y >> width >> height;
            box.endStructure();
            return QPoint(x + width / 2, y + height / 2);
        }
        return std::nullopt;
    }

    bool shows(const QString& text) { return shown().contains(text); }
    // Whether a shown text holds this part.
    bool showsPart(const QString& part) {
        for (const QString& text : shown()) {
            if (text.contains(part)) {
                return true;
            }
        }
        return false;
    }

private:
    using Node = std::pair<QString, QString>;  // bus name, object path
    struct Shown {
        QString text;
        Node node;
    };
    static constexpr const char* kRegistry = "org.a11y.atspi.Registry";
    static constexpr const char* kRoot = "/org/a11y/atspi/accessible/root";
    static constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
    // The state bit of an object on screen.
    static constexpr int kShowing = 25;
    // Deeper than any view tree of the application.
    static constexpr int kMaxDepth = 80;
    static constexpr uint kWindowCoordinates = 1;

    std::vector<Shown> shownItems() {
        std::vector<Shown> items;
        if (!connect()) {
            return items;
        }
        for (const Node& application : childrenOf({kRegistry, kRoot})) {
            collect(application, items, 0);
        }
        return items;
    }

    bool connect() {
        if (bus_.isConnected()) {
            return true;
        }
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QDBusMessage address = QDBusConnection::sessionBus().call(ask);
        if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty()) {
            return false;
        }
        bus_ = QDBusConnection::connectToBus(address.arguments().constFirst().toString(),
                                             QStringLiteral("tarnwell-road-a11y"));
        return bus_.isConnected();
    }

    QDBusMessage call(const Node& node, const char* interface, const char* method,
                      const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            node.first, node.second, QString::fromLatin1(interface), QString::fromLatin1(method));
        message.setArguments(arguments);
        return bus_.call(message, QDBus::Block, 5000);
    }

    std::vector<Node> childrenOf(const Node& node) {
        std::vector<Node> children;
        const QDBusMessage reply = call(node, kAccessible, "GetChildren");
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return children;
        }
        const auto list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString name;
            QDBusObjectPath path;
            list.beginStructure();
            list >> name >> path;
            list.endStructure();
            children.emplace_back(name, path.path());
        }
        list.endArray();
        return children;
    }

    bool isShowing(const Node& node) {
        const QDBusMessage reply = call(node, kAccessible, "GetState");
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return false;
        }
        const auto words = reply.arguments().constFirst().value<QDBusArgument>();
        QList<uint> bits;
        words >> bits;
        return !bits.isEmpty() && (bits[0] & (1u << kShowing)) != 0;
    }

    QString nameOf(const Node& node) {
        const QDBusMessage reply = call(node, "org.freedesktop.DBus.Properties", "Get",
                                        {QString::fromLatin1(kAccessible), QStringLiteral("Name")});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return {};
        }
        return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
    }

    // The text of an editable or text object; empty for the others.
    QString textOf(const Node& node) {
        const QDBusMessage reply = call(node, "org.a11y.atspi.Text", "GetText", {0, -1});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return {};
        }
        return reply.arguments().constFirst().toString();
    }

    void collect(const Node& node, std::vector<Shown>& items, int depth) {
        if (depth > kMaxDepth || (depth > 0 && !isShowing(node))) {
            return;
        }
        for (const QString& text : {nameOf(node), textOf(node)}) {
            if (!text.isEmpty()) {
                items.push_back({text, node});
            }
        }
        for (const Node& child : childrenOf(node)) {
            collect(child, items, depth + 1);
        }
    }

    QDBusConnection bus_{QString()};
};

}  // namespace tarnwell::road
