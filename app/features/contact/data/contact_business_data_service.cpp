/*
 * Carries contacts from the server's records to the tables, and from the tables to what the lookup
 * and the property panel show. On the way in, a JSON record becomes a model, the model becomes
 * staging values, and a staging row becomes primary values. On the way out, the access object
 * supplies rows, which are converted here one by one in the order they arrive. Phone numbers and
 * email addresses sit in one text column each and are parsed as JSON whenever a row is converted.
 */
#include "contact_business_data_service.h"

#include "core/utils/json_reader.h"
#include "features/contact/data/models/contact_list_item.h"

namespace tarnwell {

namespace {

const QString kNotAvailable = QStringLiteral("N/A");

// A column without a value gives none and is never parsed. Any stored text goes to the parser, and
// nothing is caught here, so an error from parsing or from readList reaches the caller and ends
// the conversion of the whole result.
template <typename Item>
std::optional<std::vector<Item>> decodeList(const std::optional<QString>& stored) {
    if (!stored) {
        return std::nullopt;
    }
    return contact_list_item::readList<Item>(json::parse(*stored));
}

quillmere::ValueList textValues(const QStringList& texts) {
    quillmere::ValueList values;
    values.reserve(static_cast<size_t>(texts.size()));
    for (const QString& text : texts) {
        values.emplace_back(text);
    }
    return values;
}

// Order and duplicates are kept, so the first number here is also the one convertToLookup takes as
// its summary.
QStringList numbersOf(const std::vector<ContactPhone>& phones) {
    QStringList numbers;
    for (const ContactPhone& phone : phones) {
        numbers << phone.phoneNumber;
    }
    return numbers;
}

QStringList addressesOf(const std::vector<ContactEmail>& emails) {
    QStringList addresses;
    for (const ContactEmail& email : emails) {
        addresses << email.email;
    }
    return addresses;
}

}  // namespace

ApiContactModel ContactBusinessDataService::toBusinessDataModel(const Json& record) const {
    return ApiContactModel::fromJson(record);
}

ContactBusinessDataService::StagingValues ContactBusinessDataService::toStagingUpdateCompanion(
    const ApiContactModel& model) const {
    StagingValues values;
    values.id = model.id;
    // The instance id is not taken from the model but from whichever instance is current during
    // the conversion. The contact reads filter by instance, so this value decides under which one
    // the contact is found.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.fullName = std::optional<QString>(model.fullName);
    values.category = model.category;
    values.status = std::optional<QString>(model.status);
    values.recordClassificationId = model.recordClassificationId;
    values.isActive = model.isActive;
    values.phoneNumber = contact_list_item::storedText(model.phoneNumber);
    values.emailAddress = contact_list_item::storedText(model.emailAddress);
    return values;
}

ContactBusinessDataService::PrimaryValues ContactBusinessDataService::toPrimaryUpdateCompanion(
    const DB_StagingContact& row) const {
    return ContactSchemaCompanion::fromStaging(row);
}

QCoro::Task<std::vector<ContactBusinessDataService::Entry>>
ContactBusinessDataService::lookupContacts(QString text, std::int64_t erpInstanceId) {
    const std::vector<DB_Contact> rows =
        co_await contactAccess_->lookupContacts(std::move(text), erpInstanceId);
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (const DB_Contact& row : rows) {
        entries.push_back(convertToLookup(row));
    }
    co_return entries;
}

QCoro::Task<ContactBusinessDataService::Entry> ContactBusinessDataService::lookupContactById(
    std::int64_t id, std::int64_t erpInstanceId) {
    const std::optional<DB_Contact> row =
        co_await contactAccess_->lookupContactById(id, erpInstanceId);
    // An entry is a shared pointer, so an id that is unknown, inactive or of another instance
    // gives a null entry. The caller must test it before use.
    Entry entry;
    if (row) {
        entry = convertToLookup(*row);
    }
    co_return entry;
}

QCoro::Task<std::vector<ContactWithTypeModel>> ContactBusinessDataService::getContactsForProperty(
    std::int64_t erpInstanceId, std::int64_t propertyId) {
    const std::vector<ContactBusinessDataAccess::LinkedContact> rows =
        co_await contactAccess_->getContactsForProperty(erpInstanceId, propertyId);
    std::vector<ContactWithTypeModel> contacts;
    contacts.reserve(rows.size());
    for (const ContactBusinessDataAccess::LinkedContact& row : rows) {
        // The property panel shows a contact stored without a list with an empty one.
        ContactWithTypeModel contact = withContactType(row.contact, row.contactType);
        // Only the two lists can differ from what withContactType returned: a missing one becomes
        // empty, and the name is passed through as it was.
        contacts.push_back(contact.copyWith(
            contact.emailAddresses.value_or(std::vector<ContactEmail>()),
            contact.phoneNumbers.value_or(std::vector<ContactPhone>()), contact.fullName));
    }
    co_return contacts;
}

// A missing name or contact type becomes an empty text here, but a missing list stays none. Code
// that calls this directly must therefore be ready for absent lists, which getContactsForProperty
// fills in for its own callers.
ContactWithTypeModel ContactBusinessDataService::withContactType(
    const DB_Contact& row, const std::optional<QString>& contactType) {
    ContactWithTypeModel model;
    model.id = row.id;
    model.erpInstanceId = row.erpInstanceId;
    model.fullName = row.fullName.value_or(QString());
    model.recordClassificationId = row.recordClassificationId;
    model.phoneNumbers = decodePhone(row.phoneNumber);
    model.emailAddresses = decodeEmail(row.emailAddress);
    model.contactType = contactType.value_or(QString());
    return model;
}

// A contact with the numbers 111 and 222 gets 111 as its summary and both under "Phone"; without
// numbers the summary stays empty. A missing category is handled in two ways: the details show
// "N/A", while the entry's own category is an empty text, so code that tests the entry must not
// look for "N/A".
ContactBusinessDataService::Entry ContactBusinessDataService::convertToLookup(
    const DB_Contact& contact) {
    // A contact stored without a list shows an empty one.
    const std::vector<ContactPhone> phones =
        decodePhone(contact.phoneNumber).value_or(std::vector<ContactPhone>());
    const std::vector<ContactEmail> emails =
        decodeEmail(contact.emailAddress).value_or(std::vector<ContactEmail>());
    QString summary;
    if (!phones.empty()) {
        summary = phones.front().phoneNumber;
    }
    const QString name = contact.fullName.value_or(QString());
    quillmere::ValueMap details{
        {QStringLiteral("Name"), quillmere::Value(name)},
        {QStringLiteral("Category"), quillmere::Value(contact.category.value_or(kNotAvailable))},
        {QStringLiteral("Email"), quillmere::Value(textValues(addressesOf(emails)))},
        {QStringLiteral("Phone"), quillmere::Value(textValues(numbersOf(phones)))}};
    return std::make_shared<const quillmere::ContactLookupEntry>(
        contact.id, name, summary, contact.category.value_or(QString()), std::move(details));
}

// The text becomes an optional that is always filled, so decodeList goes past its check for none
// and value() has a list to return. The text must be a readable list, as errors from parsing are
// passed on.
QStringList ContactBusinessDataService::phoneLookup(const QString& stored) {
    return numbersOf(decodePhone(stored).value());
}

// Takes the same route as phoneLookup, with the same demand on the stored text.
QStringList ContactBusinessDataService::emailLookup(const QString& stored) {
    return addressesOf(decodeEmail(stored).value());
}

std::optional<std::vector<ContactPhone>> ContactBusinessDataService::decodePhone(
    const std::optional<QString>& stored) {
    return decodeList<ContactPhone>(stored);
}

std::optional<std::vector<ContactEmail>> ContactBusinessDataService::decodeEmail(
    const std::optional<QString>& stored) {
    return decodeList<ContactEmail>(stored);
}

}  // namespace tarnwell
