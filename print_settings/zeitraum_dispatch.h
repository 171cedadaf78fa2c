#pragma once
// The period dispatch: after "Suchen" of the period dialog has written the period globals,
// runs the action of zeitraum_code (1 to 20): a list, a chart or a report of the period, or
// a message that the period holds nothing. Lists and charts run the targets their areas
// register (druck_haken.h); reports run the registered print window.

void zeitraum_ausfuehren();
