# Prints each text run of one page with its font, "BASEFONT<TAB>TEXT" a line,
# as pypdf reads them: the PDF tests check which texts are bold.
#   text_fonts.py FILE.pdf PAGE   (PAGE 1-based)
import sys

from pypdf import PdfReader


def main():
    page = PdfReader(sys.argv[1]).pages[int(sys.argv[2]) - 1]

    def visit(text, matrix, text_matrix, font, size):
        if text.strip() and font is not None:
            print(f"{font.get('/BaseFont')}\t{text.strip()}")

    page.extract_text(visitor_text=visit)


main()
