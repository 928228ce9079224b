/*
 * Defines Lesson 11's two texts in five languages and lists them by name in a table whose length
 * the compiler works out.
 */
#include "lessons/testi_l11.h"

const LangText L_11000 = {{"LEZIONE 11", "LESSON 11", "LECON 11", "LEKTION 11", "LECCION 11"}};
const LangText L_11001 = {{"ESERCIZI DI RIPASSO", "REVIEW EXERCISES", "EXERCICES DE REVISION",
                           "WIEDERHOLUNGSUEBUNGEN", "EJERCICIOS DE REPASO"}};

const NamedText L11Texts[] = {{"L_11000", &L_11000}, {"L_11001", &L_11001}};
const int L11TextsCount = sizeof L11Texts / sizeof L11Texts[0];
