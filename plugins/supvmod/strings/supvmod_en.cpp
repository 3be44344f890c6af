/*
 * Holds the English texts of the monitoring plugin as pairs of a number and a string, and
 * publishes how many pairs there are. The number identifies a text, so a lookup has to compare the
 * first member of an entry and cannot take the number as an array index. Table and count belong
 * together: the array does not carry its length once it is used through a pointer. Both are const
 * at namespace scope and therefore stay local to this translation unit unless an extern
 * declaration comes before them.
 */
#include "plugins/supvmod/edition.h"

#include <iterator>

namespace supvmod {

// Numbers have gaps and are not in ascending order: index 2 holds number 4, and 34 follows 406, so
// a binary search by number would miss entries. Equal texts may stand under different numbers, as
// "upper limit" does under 301 and 308. Placeholders are part of the entry: 2 takes one integer,
// 318 takes three strings, and a reworded text must keep their number, type and order. The
// ampersand in 159, 10100 and 10101 marks the shortcut letter.
const fw::TStringEintrag StringsEnglisch[] = {
    {1, "Monitoring"}, {2, "Meter comparison %d"}, {4, "EADR first converter"}, {5, "<unassigned>"},
    {6, "_ (Master)"}, {7, "Sum Vb undisturbed"}, {8, "Sum Vb disturbed"}, {9, "Sum Vb total"},
    {10, "Sum Vn undisturbed"}, {11, "Sum Vn disturbed"}, {12, "Sum Vn total"}, {13, "Sum Qn"},
    {14, "Sum Qb"}, {24, "Summation"}, {45, "EADR second converter"}, {47, "Meter comparison by"},
    {48, "Vn"}, {49, "m"}, {50, "E"}, {51, "<invalid>"}, {54, "Sum Vn total [revision]"},
    {57, "Sum m undisturbed"}, {58, "Sum m disturbed"}, {59, "Sum m total"},
    {60, "Sum m total [revision]"}, {61, "Sum E undisturbed"}, {62, "Sum E disturbed"},
    {63, "Sum E total"}, {64, "Sum E total [revision]"}, {65, "Sum Qm"}, {66, "Sum QE"},
    {104, "Comparison time"}, {105, "Max. deviation"}, {106, "Max. dev. meter comparison %d"},
    {107, "Automatic comparison"}, {246, "Permanent contact (always 1)"}, {247, "Acknowledgement request"},
    {248, "Central alarm (horn)"}, {249, "Monitoring logbook"}, {250, "Minimum Qn for comparison"},
    {260, "Dev. meter comparison %d"}, {267, "Sum Qn [revision]"}, {268, "Sum Qm [revision]"},
    {269, "Sum QE [revision]"}, {406, "Permanent contact (always 0)"}, {34, "DSfG references"}, {35, "Entity to use"},
    {153, "Name"}, {154, "Source"}, {159, "&Message processing"}, {160, "Linking of messages"},
    {161, "Group no."}, {162, "Kind"}, {163, "switched off"}, {164, "Group without acknowledgement"},
    {165, "Group with acknowledgement"}, {166, "Logbook no."}, {167, "Drive signalling device"},
    {168, "Attention type"}, {169, "Alarm"}, {170, "Warning"}, {171, "Note"}, {172, "Raise attention on:"},
    {173, "I-switch function"}, {174, "none"}, {175, "suppress remote messages"},
    {176, "suppress all messages"}, {177, "Collective message %s"}, {178, "Group message %s"},
    {179, "Held message %s"}, {180, "any message comes"}, {181, "any message goes"},
    {182, "group message comes"}, {183, "group message goes"}, {190, "Single messages"},
    {191, "Message no."}, {192, "Priority"}, {193, "Blocking mark"}, {194, "Minimum standing time"},
    {195, "Entry in logbook/fault list"}, {196, "Group membership"}, {198, "Hysteresis"},
    {199, "as upper limit"}, {200, "Observation period"}, {201, "minute"}, {202, "minutes"},
    {203, "Limit no."}, {204, "Gradient no."}, {205, "Delete this single message"},
    {206, "All single messages are in use.\nPlease delete another message first!"},
    {240, "General"}, {241, "Drive status LED"}, {242, "Hold time"}, {243, "I-switch input"},
    {244, "Acknowledgement input"}, {245, "Acknowledgement input of signalling device"},
    {281, "DSfG representation board"}, {282, "DSfG representation channel"},
    {284, "Do not query converters"}, {295, "Show extended functions"}, {296, "no parameters to set"},
    {297, "Hourly limit"}, {298, "Range limit"}, {299, "Hourly limit no."}, {300, "Range limit no."},
    {301, "upper limit"}, {302, "DSfG for Info-KV"}, {307, "lower limit"}, {308, "upper limit"},
    {309, "Flow (alternative)"}, {311, "Acknowledgement behaviour"}, {312, "after DIN 19235"},
    {313, "Standard"}, {314, "Parameters"}, {315, "Single messages"}, {316, "Message groups"},
    {317, "Group \"%s\" (logbook no. %s)"}, {318, "%s \"%s\" (logbook no. %s)"}, {319, "DSfG representation"},
    {320, "Board %s, channel %s"}, {321, "Contained messages"}, {344, "Show turbine lubrication"}, {396, "Freeze"}, {408, "DSfG for Info-KV (original)"},
    {10100, "&Ok"}, {10101, "&Cancel"}, {10102, "new single message"}, {10103, "Kind of monitoring"},
    {10104, "Message"}, {10105, "Limit"}, {10106, "Gradient"}, {10107, "insert before"},
    {10108, "put at the end"},
};
// Taken from the array's initializer at compile time, so adding or removing an entry corrects the
// count by itself. It must stay below the array, since std::size needs the complete array type
// with its length.
const std::size_t StringsEnglischAnzahl = std::size(StringsEnglisch);

} // namespace supvmod
