#pragma once
// Numbers in the C form whatever the desktop's locale. Qt takes the desktop's locale when the
// application object is made, and with a comma-decimal locale strtod, atof and sscanf would
// read "0.5" as 0 and snprintf write "0,5"; the suite's numbers, typed or written, always use
// a decimal point. Texts keep the desktop's character set.
namespace platform {

// Every Qt program calls this right after making its application object. It notes the desktop's
// number marks first (desktopNumberMarks).
void useCNumericLocale();

}  // namespace platform
