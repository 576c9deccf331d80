/*
 * Turns the sections, rows and buttons of a job page into short strings, so that a test can
 * compare a whole page with one expected list. The section describe() names sections and their
 * boxes through the two kindOf() overloads, the row describe() joins a kind, a name and a value
 * text from the helpers in the unnamed namespace, and buttonLabels() relies on labelOf(). Kinds
 * are found by dynamic_cast and the first match wins, so a class that derives from another one
 * tested in the same function must come before its base.
 */
#include "job_panel_fixture.h"

#include "core/presentation/widgets/figma/contacts_section.h"
#include "core/presentation/widgets/figma/contacts_section_box.h"
#include "core/presentation/widgets/figma/default_element_content.h"
#include "core/presentation/widgets/figma/default_element_content_with_html.h"
#include "core/presentation/widgets/figma/default_section_box.h"
#include "core/presentation/widgets/figma/default_widget_content.h"
#include "core/presentation/widgets/figma/email_list_element_content.h"
#include "core/presentation/widgets/figma/email_value_widget.h"
#include "core/presentation/widgets/figma/expandable_section_box.h"
#include "core/presentation/widgets/figma/files_value_widget.h"
#include "core/presentation/widgets/figma/general_section.h"
#include "core/presentation/widgets/figma/health_and_safety_element_content.h"
#include "core/presentation/widgets/figma/health_and_safety_section.h"
#include "core/presentation/widgets/figma/health_and_safety_section_box.h"
#include "core/presentation/widgets/figma/history_section.h"
#include "core/presentation/widgets/figma/history_section_box.h"
#include "core/presentation/widgets/figma/inactive_action_button.h"
#include "core/presentation/widgets/figma/map_value_widget.h"
#include "core/presentation/widgets/figma/multi_value_widget.h"
#include "core/presentation/widgets/figma/phone_list_element_content.h"
#include "core/presentation/widgets/figma/phone_value_widget.h"
#include "core/presentation/widgets/figma/request_for_change_element_content.h"
#include "core/presentation/widgets/figma/section_box_with_action.h"
#include "core/presentation/widgets/figma/timestamp_section.h"
#include "core/presentation/widgets/figma/timestamp_section_box.h"
#include "core/presentation/widgets/figma/value_widget_with_icon.h"
#include "features/job/presentation/widgets/job_locations_element_content.h"
#include "features/job/presentation/widgets/request_for_change_section_box.h"

namespace tarnwell::testing {

// A section type without a branch here comes out as "Other" instead of failing, so tests can tell
// a new type apart only once it has its own branch.
QString JobPanelTest::kindOf(const IInfoSection& section) {
    if (dynamic_cast<const ContactsSection*>(&section)) {
        return QStringLiteral("Contacts");
    }
    if (dynamic_cast<const HistorySection*>(&section)) {
        return QStringLiteral("History");
    }
    if (dynamic_cast<const GeneralSection*>(&section)) {
        return QStringLiteral("General");
    }
    if (dynamic_cast<const HealthAndSafetySection*>(&section)) {
        return QStringLiteral("HealthAndSafety");
    }
    if (dynamic_cast<const TimestampSection*>(&section)) {
        return QStringLiteral("Timestamp");
    }
    return QStringLiteral("Other");
}

// Some names are the same as those for sections. In the text of describe() the position tells them
// apart: the section's kind stands before the colon, the box kinds inside the brackets.
QString JobPanelTest::kindOf(const ISectionBox& box) {
    if (dynamic_cast<const RequestForChangeSectionBox*>(&box)) {
        return QStringLiteral("RequestForChange");
    }
    if (dynamic_cast<const ContactsSectionBox*>(&box)) {
        return QStringLiteral("Contacts");
    }
    if (dynamic_cast<const HistorySectionBox*>(&box)) {
        return QStringLiteral("History");
    }
    if (dynamic_cast<const ExpandableSectionBox*>(&box)) {
        return QStringLiteral("Expandable");
    }
    if (dynamic_cast<const SectionBoxWithAction*>(&box)) {
        return QStringLiteral("WithAction");
    }
    if (dynamic_cast<const DefaultSectionBox*>(&box)) {
        return QStringLiteral("Default");
    }
    if (dynamic_cast<const HealthAndSafetySectionBox*>(&box)) {
        return QStringLiteral("HealthAndSafety");
    }
    if (dynamic_cast<const TimestampSectionBox*>(&box)) {
        return QStringLiteral("Timestamp");
    }
    return QStringLiteral("Other");
}

// A history section labelled "History" with two history boxes gives
// "History:History[History,History]". If its label were hidden, the text would be
// "History:~History[History,History]". A section without boxes ends in "[]".
QStringList JobPanelTest::describe(const JobDetailsRootContainer::SectionList& sections) {
    QStringList texts;
    for (const std::shared_ptr<IInfoSection>& section : sections) {
        QStringList boxes;
        for (const std::shared_ptr<ISectionBox>& box : section->sectionBoxList()) {
            boxes << kindOf(*box);
        }
        // The four texts go into one arg() call, which fills the places in a single pass, so a
        // label that itself contains "%1" is left as it is. Chained calls would replace it.
        texts << QStringLiteral("%1:%2%3[%4]")
                     .arg(kindOf(*section), section->showLabel() ? QString() : QStringLiteral("~"),
                          section->sectionLabel().label(), boxes.join(QLatin1Char(',')));
    }
    return texts;
}

namespace {

// Gives a value's content without its kind, which valueKindOf() supplies. Types that hold more
// than one piece of data are handled first; the rest fall back to their description().
QString valueTextOf(const IValueWidget& value) {
    if (auto* list = dynamic_cast<const LinkListValueWidget*>(&value)) {
        return list->values().join(QLatin1Char('|'));
    }
    // Latitude 1.5, longitude 2.5 and zoom 12 read "1.5,2.5@12".
    if (auto* map = dynamic_cast<const MapValueWidget*>(&value)) {
        return QStringLiteral("%1,%2@%3")
            .arg(map->point().latitude)
            .arg(map->point().longitude)
            .arg(map->zoom());
    }
    if (auto* files = dynamic_cast<const FilesValueWidget*>(&value)) {
        QStringList paths;
        for (const Json& file : files->files()) {
            // Only an absent "FileURL" key becomes "-". An empty path stays empty, so the two
            // cases remain distinguishable in the expected text.
            paths << QString::fromStdString(file.value("FileURL", std::string("-")));
        }
        return paths.join(QLatin1Char('|'));
    }
    // Only the count is given, such as "3 values", so a test that cares about the single values
    // has to read them from the widget.
    if (auto* multi = dynamic_cast<const MultiValueWidget*>(&value)) {
        return QString::number(multi->values().size()) + QStringLiteral(" values");
    }
    return value.description();
}

// "Value" is the answer for a widget that matches no branch, not the name of a particular type.
QString valueKindOf(const IValueWidget& value) {
    if (dynamic_cast<const PhoneValueWidget*>(&value)) {
        return QStringLiteral("Phone");
    }
    if (dynamic_cast<const EmailValueWidget*>(&value)) {
        return QStringLiteral("Email");
    }
    if (dynamic_cast<const ValueWidgetWithIcon*>(&value)) {
        return QStringLiteral("WithIcon");
    }
    if (dynamic_cast<const MultiValueWidget*>(&value)) {
        return QStringLiteral("MultiValue");
    }
    if (dynamic_cast<const FilesValueWidget*>(&value)) {
        return QStringLiteral("Files");
    }
    if (dynamic_cast<const MapValueWidget*>(&value)) {
        return QStringLiteral("Map");
    }
    return QStringLiteral("Value");
}

// Html is asked for before Plain, and that order must stay if the one type derives from the other,
// or HTML rows would be reported as "Plain".
QString rowKindOf(const IElementContent& row) {
    if (dynamic_cast<const DefaultElementContentWithHtml*>(&row)) {
        return QStringLiteral("Html");
    }
    if (dynamic_cast<const DefaultElementContent*>(&row)) {
        return QStringLiteral("Plain");
    }
    if (dynamic_cast<const HealthAndSafetyElementContent*>(&row)) {
        return QStringLiteral("HealthAndSafety");
    }
    if (dynamic_cast<const PhoneListElementContent*>(&row)) {
        return QStringLiteral("PhoneList");
    }
    if (dynamic_cast<const EmailListElementContent*>(&row)) {
        return QStringLiteral("EmailList");
    }
    // A free row also carries its value's kind and, when aligned to the top, a suffix: a
    // top-aligned map reads "Free/Map/top". The value widget is dereferenced, so the row must have
    // one.
    if (auto* free = dynamic_cast<const DefaultWidgetContent*>(&row)) {
        return QStringLiteral("Free/") + valueKindOf(*free->valueWidget())
               + (free->crossAxisAlignment() == Qt::AlignTop ? QStringLiteral("/top") : QString());
    }
    // The form id is part of the kind, so a row for form 7 reads "RequestForChange#7" and a wrong
    // form shows up in the comparison.
    if (auto* request = dynamic_cast<const RequestForChangeElementContent*>(&row)) {
        return QStringLiteral("RequestForChange#%1").arg(request->formId());
    }
    if (dynamic_cast<const JobLocationsElementContent*>(&row)) {
        return QStringLiteral("JobLocations");
    }
    return QStringLiteral("Other");
}

}  // namespace

// A plain row named "A" with the value "x" gives "Plain A = x". A row may lack a name widget,
// which shows as "-", but it must have a value widget.
QString JobPanelTest::describe(const IElementContent& row) {
    const QString name = row.nameWidget() ? row.nameWidget()->name() : QStringLiteral("-");
    return rowKindOf(row) + QLatin1Char(' ') + name + QStringLiteral(" = ")
           + valueTextOf(*row.valueWidget());
}

// The button must not be null: both casts would quietly give null, and the last line would then
// dereference it.
QString JobPanelTest::labelOf(QWidget* button) {
    if (auto* named = dynamic_cast<NamedActionButton*>(button)) {
        return named->kind();
    }
    // The "off:" prefix keeps an inactive button apart from a working one with the same label, so
    // "Map" and "off:Map" are different results.
    if (auto* inactive = dynamic_cast<InactiveActionButton*>(button)) {
        return QStringLiteral("off:") + inactive->constant().label;
    }
    return button->objectName();
}

// Labels keep the page's button order, so comparing the lists also checks the order and that no
// button is there twice.
QStringList JobPanelTest::buttonLabels(const RootContainer& page) {
    QStringList labels;
    for (QWidget* button : page.actionButtons()) {
        labels << labelOf(button);
    }
    return labels;
}

}  // namespace tarnwell::testing
