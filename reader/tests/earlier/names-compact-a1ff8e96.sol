 names: species and samples named in several scripts                            
 GRADIX options --    4   0   0   2   0   0   0   0  1000
                      0   0   0   0  0.00   0   0
 Transformation  0.00  0.00  0.00  0.00
             EIG  0.26 0.16 0.08 0.06

 Spec: Species scores (Biplot scaling)                                          
     N      NAME   AX1  AX2  AX3  AX4  WEIGHT     N2
     1  कुxy  -595 -158 -467 -257 !     0      4
     2  कि     965  300 -159 -251 !     0      4
     3  কিa    372  397  242  107 !     0      6
     4  สั    -583  889  272  -12 !     0      3
     5 ล ำxx  -163 -673  166   21 !     0      5
     6 Ab éx     226 -225   17   41 !     0      7
     7  가b   -115    8  498    9 !     0      6
     8 🇨 🇿   198  213 -521  306 !     0      5
     9 ຄ ຳab  -525   -4   14 -459 !     0      5
    10 Poa  prat  -641 -242   42  542 !     0      4
    11 a  कु   859 -596  156  -48 !     0      4
    12 a 가   -372   10  -71  155 !     0      5



 
 names: species and samples named in several scripts                            
 GRADIX options --    4   0   0   2   0   0   0   0   100
                      0   0   0   0  0.00   0   0
 Transformation  0.00  0.00  0.00  0.00
                  0.00 0.00 0.00 0.00

 Samp: Sample scores                                                            
     N      NAME   AX1  AX2  AX3  AX4  WEIGHT     N2
     1  ลำ     -88 -125   -8 -115 !    29      7
     2  🇨🇿   189   61   37  -20 !    21      5
     3  कुxy   154    7  -61   30 !    26      6
     4  Abéx     -32  141  -85 -118 !    36      8
     5  가     -52  -89    6  -63 !    26      8
     6  কি      80 -140   60   39 !    27      8
     7  S7         -76  108  240   45 !    25      7
     8  S8         -84   12  -97  176 !    38      9



 
