#pragma once
// What an install check reads of a running program: on the logging category
// "salvorantes.ordner" (silent unless QT_LOGGING_RULES="salvorantes.ordner.info=true"), the
// folders the program takes its data, shipped files and modules from, the name of its menu
// entry (the desktop file name) and the caption of the first window it shows.

// Writes the folders and watches for the first window; does nothing while the category is off.
void ordner_protokoll_einrichten();
