#pragma once

#include <string>

class DrawHistory;

// The history as a results file a spreadsheet opens and the import reads back:
//
//     date,n1,n2,n3,n4,n5,n6
//     1995-03-08,6,8,17,19,34,41
class ResultsExport {
public:
    static std::string Text(const DrawHistory& history);
};
