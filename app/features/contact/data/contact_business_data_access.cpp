/*
 * Reads contacts from the offline database through three fixed statements, each limited to active
 * rows of one ERP instance. Values are bound by position, so the order of every argument list must
 * follow the question marks of its statement. The rows that come back are turned into contact
 * objects before they are handed to the caller.
 */
#include "contact_business_data_access.h"

namespace tarnwell {

namespace {

const QString kLookupStatement = QStringLiteral(
    "SELECT DISTINCT * FROM \"contact_schema\" WHERE \"full_name\" LIKE ? AND "
    "\"is_active\" = 1 AND \"erp_instance_id\" = ? ORDER BY \"full_name\" ASC LIMIT ?");

const QString kByIdStatement = QStringLiteral(
    "SELECT DISTINCT * FROM \"contact_schema\" WHERE \"id\" = ? AND \"is_active\" = 1 AND "
    "\"erp_instance_id\" = ? ORDER BY \"full_name\" ASC LIMIT 1");

// The link's contact type under a name of its own: the contact has no column of that name.
const QString kPropertyContactsStatement = QStringLiteral(
    "SELECT c.*, cp.\"contact_type\" AS \"link_contact_type\" FROM \"contact_schema\" c "
    "INNER JOIN \"contact_property_schema\" cp ON cp.\"contact_id\" = c.\"id\" "
    "INNER JOIN \"property_schema\" p ON cp.\"property_id\" = p.\"id\" "
    "WHERE c.\"erp_instance_id\" = ? AND c.\"is_active\" = 1 "
    "AND cp.\"erp_instance_id\" = ? AND cp.\"property_id\" = ? AND cp.\"is_active\" = 1 "
    "AND p.\"erp_instance_id\" = ? AND p.\"id\" = ? AND p.\"is_active\" = 1");

std::vector<DB_Contact> contactsOf(const SqlRows& rows) {
    std::vector<DB_Contact> contacts;
    contacts.reserve(rows.size());
    for (const SqlRow& row : rows) {
        contacts.push_back(DB_Contact::read(row));
    }
    return contacts;
}

}  // namespace

// "a" gives "a%", a match at the start of the name, while "ann" gives "%ann%", a match anywhere in
// it. An empty text gives "%", which lets every name that is not null through. The size counts
// UTF-16 units, so a single character stored as a surrogate pair already takes the longer form.
QString ContactBusinessDataAccess::searchPattern(const QString& text) {
    const QString percent = QStringLiteral("%");
    return text.size() <= 1 ? text + percent : percent + text + percent;
}

QCoro::Task<std::vector<DB_Contact>> ContactBusinessDataAccess::lookupContacts(
    QString text, std::int64_t erpInstanceId) {
    SqlArguments arguments{SqlValue(searchPattern(text)), SqlValue(erpInstanceId),
                           SqlValue(std::int64_t{kLookupLimit})};
    const SqlRows rows = co_await database().select(kLookupStatement, std::move(arguments));
    std::vector<DB_Contact> contacts = contactsOf(rows);
    co_return contacts;
}

QCoro::Task<std::optional<DB_Contact>> ContactBusinessDataAccess::lookupContactById(
    std::int64_t id, std::int64_t erpInstanceId) {
    SqlArguments arguments{SqlValue(id), SqlValue(erpInstanceId)};
    const SqlRows rows = co_await database().select(kByIdStatement, std::move(arguments));
    std::optional<DB_Contact> found;
    // The statement returns at most one row, so the first is the whole answer; with no row the
    // optional stays empty.
    if (!rows.empty()) {
        found = DB_Contact::read(rows.front());
    }
    co_return found;
}

QCoro::Task<std::vector<ContactBusinessDataAccess::LinkedContact>>
ContactBusinessDataAccess::getContactsForProperty(std::int64_t erpInstanceId,
                                                  std::int64_t propertyId) {
    // The instance and property ids are bound again for each joined table. For instance 7 and
    // property 42 the order is 7 for the contact, 7 and 42 for the link, 7 and 42 for the
    // property.
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(erpInstanceId), SqlValue(propertyId),
                           SqlValue(erpInstanceId), SqlValue(propertyId)};
    const SqlRows rows =
        co_await database().select(kPropertyContactsStatement, std::move(arguments));
    std::vector<LinkedContact> linked;
    linked.reserve(rows.size());
    for (const SqlRow& row : rows) {
        // The type is read by the alias set in the statement, so the two names must change
        // together. A contact with two links to the property appears twice, each time with that
        // link's type.
        linked.push_back({DB_Contact::read(row), row.text(QStringLiteral("link_contact_type"))});
    }
    co_return linked;
}

}  // namespace tarnwell
