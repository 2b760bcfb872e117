# Lists a workbook as xlrd reads it, one line per sheet, cell, column width and merge,
# so that tests compare what an independent reader finds in the program's workbooks.
import sys
import xlrd

book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
kinds = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_BLANK: "blank"}
for sheet in book.sheets():
    print("sheet %s" % sheet.name)
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_EMPTY:
                continue
            xf = book.xf_list[cell.xf_index]
            font = book.font_list[xf.font_index]
            number = cell.ctype == xlrd.XL_CELL_NUMBER
            value = repr(cell.value) if number else cell.value
            # A number's format says how a spreadsheet shows it ("0.00" two decimals).
            shown = " format=%s" % book.format_map[xf.format_key].format_str if number else ""
            print("cell %d %d %s %s | bold=%d size=%g colour=%d h=%d v=%d rot=%d fill=%d/%d%s" % (
                r, c, kinds.get(cell.ctype, "other"), value, font.bold, font.height / 20.0,
                font.colour_index, xf.alignment.hor_align, xf.alignment.vert_align, xf.alignment.rotation,
                xf.background.fill_pattern, xf.background.pattern_colour_index, shown))
    for c in sorted(sheet.colinfo_map):
        print("width %d %d" % (c, sheet.colinfo_map[c].width))
    for r1, r2, c1, c2 in sheet.merged_cells:
        print("merge %d %d %d %d" % (r1, r2, c1, c2))
