#pragma once
// Reading the program's output files back with independent tools: the text and the
// document information of a PDF (poppler-utils) and the cells of a workbook (xlrd).
#include <string>

// The standard output of a shell command; empty when it cannot be run.
std::string ToolOutput(const std::string& command);
// The text of a PDF with its layout kept, pages separated by form feeds.
std::string PdfText(const std::string& path);
// The document information and page count of a PDF as pdfinfo lists them.
std::string PdfInfo(const std::string& path);
// A path quoted for the shell.
std::string ShellQuoted(const std::string& text);
// The sheets, cells (value and formatting), column widths and merges of a workbook as
// xlrd reads it, one line each (see xls_dump.py).
std::string XlsDump(const std::string& path);
