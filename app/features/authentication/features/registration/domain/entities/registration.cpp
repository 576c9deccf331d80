/*
 * Reads a registration from the server's JSON, writes it back, and gives its text and hash forms.
 * The JSON covers what the server sends, while the text form also covers the local ids, user name
 * and sign-in flag; the hash is built on that text. The nested location is handed to its own type
 * in each direction.
 */
#include "registration.h"

#include "core/domain/text_form.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

// The row ids, username and latest sign-in flag are not read and stay empty. The designated
// initialisers must follow the struct's declaration order, or the code does not compile.
Registration Registration::fromJson(const Json& json) {
    return Registration{
        .registrationCode = json::requireString(json, "registrationCode"),
        .erpInstanceCode = json::stringOrNull(json, "erpInstanceCode"),
        .erpInstanceName = json::stringOrNull(json, "erpInstanceName"),
        .tenantCode = json::stringOrNull(json, "tenantCode"),
        .tenantName = json::stringOrNull(json, "tenantName"),
        .location = RegistrationLocation::fromJson(json::requireObject(json, "location")),
        .supportCode = json::stringOrNull(json, "supportCode"),
    };
}

// Local members are left out, so a stored registration with id 7 written here and read again comes
// back without an id.
Json Registration::toJson() const {
    Json json = Json::object();
    json["registrationCode"] = registrationCode;
    json["erpInstanceCode"] = optionalJson(erpInstanceCode);
    json["erpInstanceName"] = optionalJson(erpInstanceName);
    json["tenantCode"] = optionalJson(tenantCode);
    json["tenantName"] = optionalJson(tenantName);
    json["location"] = location.toJson();
    json["supportCode"] = optionalJson(supportCode);
    return json;
}

QString Registration::toString() const {
    const QStringList members{
        QStringLiteral("id: ") + textForm(id),
        QStringLiteral("userId: ") + textForm(userId),
        QStringLiteral("username: ") + textForm(username),
        QStringLiteral("erpInstanceId: ") + textForm(erpInstanceId),
        QStringLiteral("tenantId: ") + textForm(tenantId),
        QStringLiteral("registrationCode: ") + registrationCode,
        QStringLiteral("isLatestSignIn: ") + textForm(isLatestSignIn),
        QStringLiteral("erpInstanceCode: ") + textForm(erpInstanceCode),
        QStringLiteral("erpInstanceName: ") + textForm(erpInstanceName),
        QStringLiteral("tenantCode: ") + textForm(tenantCode),
        QStringLiteral("tenantName: ") + textForm(tenantName),
        QStringLiteral("location: ") + location.toString(),
        QStringLiteral("supportCode: ") + textForm(supportCode),
    };
    return QStringLiteral("Registration(") + members.join(QStringLiteral(", ")) + QLatin1Char(')');
}

size_t qHash(const Registration& registration, size_t seed) {
    // The text form holds every member in order, so equal registrations hash alike.
    return qHashMulti(seed, QStringLiteral("Registration"), registration.toString());
}

}  // namespace tarnwell
