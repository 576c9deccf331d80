// The details dialogs of a contact and a register entry drawn on a virtual display into
// build/default/tests/screenshots for review.
#include "features/lookup/presentation/lookup_details_fixture.h"

namespace tarnwell::testing {

namespace lookup_details_cases {

using LookupDetailsScreenshotsTest = LookupDetailsTest;

// Three sizes and two entries give six pictures, such as lookup_details_contact_mobile.png.
TEST_F(LookupDetailsScreenshotsTest, ContactAndRegisterDetailsOnAPhoneAndATablet) {
    struct Variant {
        const char* name;
        QSize size;
    };
    for (const Variant& variant :
         {Variant{"mobile", QSize(390, 844)}, Variant{"tablet_portrait", QSize(800, 1280)},
          Variant{"tablet_landscape", QSize(1280, 800)}}) {
        // Has to come before open(), which passes the window's current size on to the dialog's
        // context.
        window.resize(variant.size);
        const QString suffix = QLatin1Char('_') + QString::fromLatin1(variant.name);
        for (const auto& [type, details, name] :
             {std::tuple{LookupType::contact, kContact, "lookup_details_contact"},
              std::tuple{LookupType::registerRecord, kRegister, "lookup_details_register"}}) {
            QCoro::Task<void> shown = open(type, details);
            capture(QString::fromLatin1(name) + suffix);
            // Closes the dialog so that its task can complete before the next entry opens over the
            // same window.
            QTest::keyClick(dialog(), Qt::Key_Escape);
            finish(std::move(shown));
        }
    }
}

}  // namespace lookup_details_cases

}  // namespace tarnwell::testing
