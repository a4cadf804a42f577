#pragma once

// Without a display, Qt ends the program from inside the QApplication constructor
// with an abort and a page of its platform plugin's messages. Around that
// constructor, this says so in one plain sentence on the standard error instead and
// ends the program with exit code 1; what Qt says on a start that works is passed on
// unchanged once the constructor is done.
class NoDisplayMessage {
public:
    static void Install(const char* program);
    static void Remove();
};
